#pragma once
// A data folder of its own and a known device, for the save store. The store loads once per process
// (each test runs in its own), so a "next launch" is a forked child.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/player_prefs.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "platform/storage.h"

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/brackenholt-save-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        data = dir;
        engine::Folders::SetData(data);
        engine::Config::Set("save_key_prefix", "Test");
        engine::Config::Set("device_id", "0a1b2c3d");
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    std::string File(const std::string& name) const { return data + "/" + name; }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(File(name), std::ios::binary) << content;
    }
    std::string Read(const std::string& name) const { return platform::ReadFile(File(name)).value_or("<missing>"); }

    /// The plain text of the save file as it stands on disk.
    std::string SavedPlain() const {
        return Ledgerwick::PlayerPrefs::Decrypt(Read("SaveData")).value_or("<unreadable>");
    }

    /// Runs `f` in a fresh process (a new launch of the game on the same folder); its exit status. The store
    /// loads once per process and a fork inherits it: a test that reads back what it saved does its
    /// saving in a launch of its own too, and never touches the store itself.
    static int InChild(const std::function<int()>& f) {
        pid_t pid = fork();
        if (pid == 0) _exit(f());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

    std::string data;
};
