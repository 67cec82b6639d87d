#pragma once
// Widgets under test: the widgets' system on a screen of a chosen size, fingers fed through Input as
// the window would, and scenes from tests/fixtures/widgets.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/register.h"
#include "engine/widgets/widget_system.h"
#include "fixture.h"

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterWidgetTypes();
        engine::InstallWidgets(eng);
        widgets = eng.GetSystem<engine::widgets::WidgetSystem>();
        eng.world().SetBuild(engine::SceneLoader::List("widgets"));
        engine::render::Screen::SetSize(1920, 1080);
        engine::Input::ReleaseAll();
        engine::Input::BeginFrame();
    }
    engine::Object* Load(const char* scene) {
        engine::Scene* s = eng.world().LoadSceneNow(scene);
        EXPECT_NE(s, nullptr);
        Step();
        return s && !s->Roots().empty() ? s->Roots().front() : nullptr;
    }
    engine::Object* Find(const char* path) { return eng.world().ActiveScene()->Find(path); }
    /// One frame of 1/30 s, with the fingers' events since the last one.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            Run();
        }
    }
    void Tap(glm::vec2 pixel, int finger = 0) {
        engine::Input::FingerDown(finger, pixel);
        Step();
        engine::Input::FingerUp(finger);
        Step();
    }
    /// The centre of an object's rectangle on the screen.
    glm::vec2 Center(const char* path) {
        return Find(path)->Get<engine::widgets::RectTransform>()->ScreenRect().Center();
    }
    engine::widgets::WidgetSystem* widgets = nullptr;
};
