/*
 * Keeps the level's checkpoints, the snapshot a run can go back to, and the level clock.
 * CheckpointManager orders the checkpoints and switches them on and off with their sound, banner
 * and minimap sign. CheckpointTracker copies time and combos out of the live objects in CheckPass
 * and writes them back in CheckUse. Its events tell ClockScript to redraw, so values are changed
 * before an event is raised.
 */
#include "level/run/checkpoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/combo_counter.h"
#include "level/hud/minimap.h"
#include "level/knight/player_script.h"

// ---- Checkpoints ----

void CheckpointManager::Describe(engine::Type<CheckpointManager>& t) {
    t.Order(-5)
        .Field("CheckSound", &CheckpointManager::CheckSound)
        .Field("Confetti", &CheckpointManager::Confetti)
        .Field("CheckpointBannerAnim", &CheckpointManager::CheckpointBannerAnim);
}

// Sorted by x, the way the knight runs, so an index is the order in which he meets them:
// checkpoints at x 40, 12 and 25 get indexes 2, 0 and 1. The same index serves
// CheckpointsUsedCount and the minimap's signs, so the three must keep one order.
void CheckpointManager::OnFirstRun() {
    std::vector<engine::Object*> found = engine::World::Current().FindAllWithTag("check");
    std::stable_sort(found.begin(), found.end(), [](engine::Object* a, engine::Object* b) {
        return a->transform().Position().x < b->transform().Position().x;
    });
    CheckPoints.clear();
    for (engine::Object* o : found) CheckPoints.emplace_back(o, false);
    CheckpointsUsedCount.assign(CheckPoints.size(), 0);
}

int CheckpointManager::GetIndexOfKey(const engine::Object& key) const {
    for (size_t i = 0; i < CheckPoints.size(); ++i)
        if (CheckPoints[i].first.Get() == &key) return static_cast<int>(i);
    return -1;
}

void CheckpointManager::SetCheckpoint(engine::Object& checkpoint, bool activate) {
    const int index = GetIndexOfKey(checkpoint);
    // Only those found at the start take part.
    if (index < 0) return;
    // A call that changes nothing stops here, so a repeated activation doesn't play the sound and
    // banner again.
    if (CheckPoints[index].second == activate) return;
    CheckPoints[index].second = activate;
    CheckpointsUsedCount[index] += 1;
    const glm::vec3 at = checkpoint.transform().Position();
    if (activate) {
        if (SoundManager* sound = SoundManager::instance.Get(); sound && CheckSound)
            sound->PlaySingle(CheckSound, true);
        if (auto* c = Confetti.Get()) c->transform().SetPosition(at);
        if (auto* banner = CheckpointBannerAnim.Get()) {
            if (auto* a = banner->Get<engine::Animator>()) a->SetTrigger("Active");
            banner->transform().SetPosition(at + glm::vec3(0, 2.2f, 0));
        }
        if (IngameManager* hub = IngameManager::Instance())
            if (MinimapControl* map = hub->MinimapManager.Get()) {
                const auto& signs = map->Checkpoints();
                // The minimap may hold fewer signs than there are checkpoints; those beyond its
                // end just light no sign.
                if (index < static_cast<int>(signs.size()))
                    if (auto* sign = signs[index].Get())
                        if (auto* a = sign->object().GetInChildren<engine::Animator>(true)) a->SetTrigger("Activate");
            }
    }
    if (auto* a = checkpoint.GetInChildren<engine::Animator>(true)) a->SetBool("IsActive", activate);
    // The box is off while the checkpoint is active and comes back when it is reset.
    if (auto* box = checkpoint.Get<engine::BoxCollider>()) box->SetEnabled(!activate);
    currentCheckpoint_ = activate ? glm::vec2(at.x, at.y) : glm::vec2(0);
}

void CheckpointManager::ResetAllCheckpoints() {
    if (auto* banner = CheckpointBannerAnim.Get()) banner->transform().SetPosition(glm::vec3(0));
    for (size_t i = 0; i < CheckPoints.size(); ++i)
        if (auto* o = CheckPoints[i].first.Get()) SetCheckpoint(*o, false);
}

// Counts in the order of the track, joined by commas: 1, 0 and 2 give "1,0,2"; no checkpoints give
// an empty string.
std::string CheckpointManager::ConvertChecks() const {
    std::string out;
    for (size_t i = 0; i < CheckpointsUsedCount.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(CheckpointsUsedCount[i]);
    }
    return out;
}

// ---- The run's snapshot ----

void CheckpointTracker::Describe(engine::Type<CheckpointTracker>&) {}

void CheckpointTracker::OnFirstRun() {
    if (IngameManager* hub = IngameManager::Instance()) comboManager = hub->ComboManager;
}

void CheckpointTracker::OnDestroy() {
    OnCheckUse.Clear();
    OnCheckReset.Clear();
}

// With chains of 3 and 5 finished and one of 4 running, the snapshot holds 3, 5, 4.
void CheckpointTracker::CheckPass() {
    IngameManager& hub = *IngameManager::Instance();
    ellapsedTime = hub.Clock->PlayTime;
    ComboCounter& combo = *comboManager;
    highCombo = combo.highCombo;
    combos = combo.comboList;
    // A chain running at the checkpoint counts as finished in the snapshot.
    if (combo.CurrentCombo() > 0) combos.push_back(combo.CurrentCombo());
    OnCheckPass.Raise();
}

// The snapshot stays as it is, so it can be used again after another death. PlayTime goes back
// before the event, because the clock's handler prints it at once.
void CheckpointTracker::CheckUse() {
    IngameManager& hub = *IngameManager::Instance();
    hub.Clock->PlayTime = ellapsedTime;
    ComboCounter& combo = *comboManager;
    combo.highCombo = highCombo;
    combo.comboList = combos;
    OnCheckUse.Raise();
}

void CheckpointTracker::Reset() {
    stopCount = 0;
    stoppedTime = 0;
    if (IngameManager* hub = IngameManager::Instance())
        if (auto* clock = hub->Clock.Get()) clock->PlayTime = 0;
    ellapsedTime = 0;
    highCombo = 0;
    combos.clear();
    OnCheckReset.Raise();
}

// Reset alone keeps the death count. Its event goes out before deaths is cleared, so listeners
// still see the old count.
void CheckpointTracker::FullReset() {
    Reset();
    deaths = 0;
}

// ---- The level clock ----

void ClockScript::Describe(engine::Type<ClockScript>& t) {
    t.Field("startTime", &ClockScript::startTime).Field("ClockText", &ClockScript::ClockText);
}

void ClockScript::OnFirstRun() {
    PlayTime = startTime;
    CheckpointTracker::OnCheckUse.Add(this, &ClockScript::UpdateClock);
    CheckpointTracker::OnCheckReset.Add(this, &ClockScript::UpdateClock);
}

// Time counts only while the knight has control and ControlTime is on; without a hub or knight the
// clock stands still.
void ClockScript::OnPhysicsStep(float step) {
    IngameManager* hub = IngameManager::Instance();
    PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
    if (!knight || !knight->ControlEnabled || !ControlTime) return;
    // Steps come in game time: the clock slows with the time scale and stands at 0.
    PlayTime += step;
    UpdateClock();
}

// Shows whole seconds, cut and not rounded: 59.9 reads "59s".
void ClockScript::UpdateClock() {
    if (auto* label = ClockText.Get()) label->SetText(fmt::format("{}s", static_cast<int>(std::trunc(PlayTime))));
}
