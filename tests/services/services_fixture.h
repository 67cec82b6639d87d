#pragma once
// The engine with the platform installed, a data folder of its own, a loopback server, and frames that
// can be run until something has happened.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/config.h"
#include "engine/core/device.h"
#include "engine/core/folders.h"
#include "engine/fixture.h"
#include "platform/http.h"
#include "platform/loopback_server.h"
#include "platform/register.h"
#include "services/register.h"

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char dir[] = "/tmp/brackenholt-services-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        engine::Folders::SetData(data);
        engine::Config::Set("save_key_prefix", "Test");
        engine::Config::Set("device_id", "0a1b2c3d");
        RegisterServiceTypes();
        platform::InstallPlatform(eng);
        eng.world().LoadSceneNow("basic");
    }
    void TearDown() override {
        engine::Device::SetNetwork(true);
        engine::Device::ClearDate();
        std::filesystem::remove_all(data);
    }
    /// Runs frames until `done` holds, for at most a few seconds of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        return PollUntil([&] { Run(); }, done);
    }

    std::string data;
    LoopbackServer server;
};
