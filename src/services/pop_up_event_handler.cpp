/*
 * Turns finished levels and deaths into dialog questions, and answers the buttons of an older
 * rating panel. While enabled, the handler listens to VictoryControl::OnLevelFinished and
 * PlayerScript::OnDeath. A win moves counters kept in PlayerPrefs and, once they reach the goal,
 * hands its question to AskWhenFree, which asks now or leaves a routine waiting for the open
 * dialog to close. A death is judged by the tracker's death count and the kind of level, and opens
 * its question directly.
 */
#include "services/pop_up_event_handler.h"

#include <memory>

#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/world_database.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/death_panel.h"
#include "level/hud/victory_control.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"
#include "platform/url_opener.h"
#include "ui/pop_up.h"

using Ledgerwick::PlayerPrefs;

namespace {

engine::Routine WaitThenAsk(engine::Component& owner, std::function<void()> ask, std::function<void()> dropped) {
    // The question belongs to the scene it was earned in: a dialog window kept across loads may still be
    // open when that scene has gone.
    engine::World& world = engine::World::Current();
    // Shared ownership lets the unload listener set the same flag that the wait condition reads on
    // later frames.
    auto gone = std::make_shared<bool>(false);
    const engine::Scene* scene = world.ActiveScene();
    const auto id = world.sceneUnloaded.Add(&owner, [gone, scene](engine::Scene& s) {
        if (&s == scene) *gone = true;
    });
    co_await engine::WaitUntil([gone] { return *gone || !PopUp::IsOpen(); });
    // Comes before either callback, so the listener is gone whichever way the wait ended.
    world.sceneUnloaded.Remove(id);
    if (!*gone) {
        ask();
    } else if (dropped) {
        dropped();
    }
}

}  // namespace

void AskWhenFree(engine::Component& owner, std::function<void()> ask, std::function<void()> dropped) {
    if (!PopUp::IsOpen()) {
        ask();
        return;
    }
    owner.StartRoutine(WaitThenAsk(owner, std::move(ask), std::move(dropped)));
}

// ---- The rating counters ----

int32_t PopUpEventHandler::RateUsInfo::finishedLvlCount() const { return PlayerPrefs::GetInt(lvlCountSaveKey, 0); }
void PopUpEventHandler::RateUsInfo::setFinishedLvlCount(int32_t v) const { PlayerPrefs::SetInt(lvlCountSaveKey, v); }
int32_t PopUpEventHandler::RateUsInfo::finishedLvlGoal() const { return PlayerPrefs::GetInt(lvlCountGoalSaveKey, 10); }
void PopUpEventHandler::RateUsInfo::setFinishedLvlGoal(int32_t v) const { PlayerPrefs::SetInt(lvlCountGoalSaveKey, v); }
int32_t PopUpEventHandler::RateUsInfo::finishedLvl6() const { return PlayerPrefs::GetInt(lvl6GoalSaveKey, 0); }
void PopUpEventHandler::RateUsInfo::setFinishedLvl6(int32_t v) const { PlayerPrefs::SetInt(lvl6GoalSaveKey, v); }

// ---- The rules ----

void PopUpEventHandler::OnEnable() {
    if (RemovingSelf()) return;
    victoryId_ = VictoryControl::OnLevelFinished.Add(this, &PopUpEventHandler::OnVictoryEvent);
    deathId_ = PlayerScript::OnDeath.Add(this, &PopUpEventHandler::OnDeathEvent);
}

void PopUpEventHandler::OnDisable() {
    VictoryControl::OnLevelFinished.Remove(victoryId_);
    PlayerScript::OnDeath.Remove(deathId_);
}

void PopUpEventHandler::OnVictoryEvent(LevelAsset& level) {
    lastFinishedLvl = &level;
    const RateUsInfo& info = rateUsInfo;
    info.setFinishedLvlCount(info.finishedLvlCount() + 1);
    // Finishing level 6 asks whatever the count, but only until finishedLvl6 is 1. Every rating
    // question sets it, so reaching the goal first uses this shortcut up.
    const bool sixth = level.Id() == 6 && info.finishedLvl6() != 1;
    if (info.finishedLvlCount() < info.finishedLvlGoal() && !sixth) return;
    info.setFinishedLvl6(1);
    // Reset before the question is shown, so wins during a wait count toward the next one. With
    // the default goal of 10, the tenth win makes the count 10 and asks; if the callback given to
    // RateUs runs, the next goal is 10 + 12 = 22.
    info.setFinishedLvlCount(0);
    AskWhenFree(
        *this,
        [info] {
            PopUp::Instance().RateUs([info] { info.setFinishedLvlGoal(info.finishedLvlGoal() + lvlGoalIncrement); });
        },
        // Never asked: the next finished level reaches the goal and asks.
        [info] { info.setFinishedLvlCount(info.finishedLvlGoal() - 1); });
}

// Multiples of 28 or 65 give option 1, multiples of 48 or 75 option 2: 28, 56 and 65 give 1, while
// 48 and 75 give 2. The first test wins where both match, as at 336, which is 28 x 12 and 48 x 7.
int PopUpEventHandler::SkipOption(int32_t deaths) {
    if (deaths <= 0) return 0;
    if (deaths % 28 == 0 || deaths % 65 == 0) return 1;
    if (deaths % 48 == 0 || deaths % 75 == 0) return 2;
    return 0;
}

void PopUpEventHandler::OnDeathEvent() {
    IngameManager* hub = IngameManager::Instance();
    LevelAsset* level = WorldDatabase::CurrentLevel();
    // Without a hub or tracker there is no count to judge, and a bonus level never asks. A null
    // level does not stop the question.
    if (!hub || !hub->CheckTracker || (level && level->IsBonus())) return;
    const int option = SkipOption(hub->CheckTracker->deaths);
    if (option == 0) return;
    engine::Ref<DeathPanel> panel = hub->DeathPanel;
    engine::Ref<ScriptButton> buttons = hub->ButtonManager;
    // Held off while the question is open; the second callback sets it again. Each callback tests
    // its Ref anew, because the answer may come after the panel or the buttons have gone.
    if (panel) panel->SetStartBool(false);
    PopUp::Instance().SkipLevel(
        option,
        [buttons] {
            if (buttons) buttons->Next(true);
        },
        [panel] {
            if (panel) panel->SetStartBool(true);
        });
}

// ---- The older rating panel ----

void RateUs::Describe(engine::Type<RateUs>& t) {
    t.Operation("Confirm", &RateUs::Confirm);
    t.Operation("Reject", &RateUs::Reject);
    t.Operation("RemindLater", &RateUs::RemindLater);
}

void RateUs::Confirm() {
    platform::UrlOpener::OpenSetting("store_page_url");
    PlayerPrefs::SetInt("RatedUs", 1);
    object().SetActive(false);
}

void RateUs::Reject() {
    PlayerPrefs::SetInt("RatedUs", 1);
    object().SetActive(false);
}

// Unlike the other two answers, this one leaves RatedUs as it was.
void RateUs::RemindLater() {
    PlayerPrefs::SetFloat("RateUsTime", 0);
    object().SetActive(false);
}
