/*
 * Counts taps in OnPointerDown and judges them once a frame in HqButton, whose handle hq marks an
 * open tap window.
 */
#include "menus/startup/hq_button_script.h"

#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "menus/startup/load_script.h"

void HQButtonScript::Describe(engine::Type<HQButtonScript>& t) {
    t.Field("HqText", &HQButtonScript::HqText);
    t.Operation("OnPointerDown", static_cast<void (HQButtonScript::*)()>(&HQButtonScript::OnPointerDown));
    t.Operation("NextScene", &HQButtonScript::NextScene);
}

void HQButtonScript::OnFirstRun() { ShowHint(false); }

void HQButtonScript::ShowHint(bool shown) {
    if (HqText) HqText->SetActive(shown);
}

void HQButtonScript::OnPointerDown() {
    // A tap during an open window only adds to the count; it does not restart the timer.
    if (!hq) hq = StartRoutine(HqButton());
    ++taps;
}

engine::Routine HQButtonScript::HqButton() {
    float timer = 0;
    for (;;) {
        timer += engine::Time::DeltaTime();
        // Tested before the taps, so a second tap first seen at 2 s is too late. Clearing hq and
        // taps lets the next tap count as a first.
        if (timer >= kTapWindow) {
            ShowHint(false);
            hq = {};
            taps = 0;
            co_return;
        }
        if (taps == 1) ShowHint(true);
        if (taps > 1) {
            LoadScript::LoadMundo();
            hq = {};
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

void HQButtonScript::NextScene() { StartRoutine(NextSceneRoutine()); }

engine::Routine HQButtonScript::NextSceneRoutine() {
    co_await engine::GameSeconds(1);
    LoadScript::LoadMundo();
}
