/*
 * Counts chained pickups and drives the bar and the banner that show the chain. Combo raises the
 * count, hands it to the banner and, from the second pickup, refills the bar and restarts Timer.
 * Timer drains the bar in physics steps and calls EndCombo, which files the chain and brings the
 * pickups back. ComboBanner holds no count of its own chain; it turns a count that equals a limit
 * into a tier.
 */
#include "level/hud/combo_counter.h"

#include <algorithm>
#include <functional>

#include "core/pref_keys.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"
#include "services/game_center_register_control.h"

void ComboCounter::Describe(engine::Type<ComboCounter>& t) {
    t.Field("ComboDuration", &ComboCounter::ComboDuration);
    t.Field("comboImage", &ComboCounter::comboImage);
    t.Field("comboBg", &ComboCounter::comboBg);
    t.Field("numCombo", &ComboCounter::numCombo);
    t.Operation("EndCombo", &ComboCounter::EndCombo);
    t.Operation("ResetCombo", &ComboCounter::ResetCombo);
}

void ComboCounter::OnFirstRun() {
    banner = object().Get<ComboBanner>();
    ShowCounter(false);
    SetFill(1);
    ComboColliders.clear();
    // Held for the whole level, so that EndCombo can switch the pickups on again without another
    // search.
    for (engine::Object* o : engine::World::Current().FindAllWithTag("combo")) ComboColliders.emplace_back(o);
}

// The stored value may drop slightly below 0, which Timer takes as empty; the image gets it cut to
// 0.
void ComboCounter::SetFill(float f) {
    fill_ = std::min(f, 1.0f);
    if (comboImage) comboImage->SetFillAmount(std::max(fill_, 0.0f));
}

void ComboCounter::ShowCounter(bool show) {
    if (comboBg) comboBg->object().SetActive(show);
}

void ComboCounter::Combo(engine::Collider& touched) { Combo(touched.object()); }

// The count goes up whether or not the object is among the collected pickups; being in that list
// decides if it is switched off.
void ComboCounter::Combo(engine::Object& touched) {
    for (auto& pickup : ComboColliders)
        if (pickup.Get() == &touched) touched.SetActive(false);
    ++currentCombo_;
    PrefKeys::SetTotalCombos(PrefKeys::TotalCombos() + 1);
    GameCenterRegisterControl::RegisterComboProgress();
    highCombo = std::max(highCombo, currentCombo_);
    if (banner) banner->CompareCombo(currentCombo_);
    // A lone first pickup shows no bar and starts no timer, so it waits without a time limit for
    // the second one or for a call to EndCombo.
    if (currentCombo_ < 2) return;
    SetFill(1);
    if (numCombo) numCombo->SetText(std::to_string(currentCombo_));
    ShowCounter(true);
    // One timer at a time: two would drain the bar twice as fast.
    StopAllRoutines();
    StartRoutine(Timer());
}

engine::Routine ComboCounter::Timer() {
    for (;;) {
        const IngameManager* hub = IngameManager::Instance();
        const PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
        if (fill_ <= 0 || (knight && (knight->IsDead() || knight->WinGame()))) {
            EndCombo();
            co_return;
        }
        // With a duration of 3 and a physics step of 0.02 seconds, a full bar lasts about 150
        // steps.
        SetFill(fill_ - engine::Time::FixedDeltaTime() / ComboDuration);
        co_await engine::NextPhysicsStep();
    }
}

// Can be called with no chain running: a count of 0 adds nothing to the list, while the bar,
// banner and pickups are still put back to rest.
void ComboCounter::EndCombo() {
    StopAllRoutines();
    SetFill(0);
    ShowCounter(false);
    if (banner) banner->BannerDown();
    if (currentCombo_ > 0) comboList.push_back(currentCombo_);
    currentCombo_ = 0;
    for (auto& pickup : ComboColliders)
        if (pickup) pickup->SetActive(true);
}

void ComboCounter::SortComboList() { std::sort(comboList.begin(), comboList.end(), std::greater<>()); }

void ComboCounter::ResetCombo() {
    // The chain of the attempt that ended belongs to no attempt any more.
    currentCombo_ = 0;
    // The count is already 0 when EndCombo runs; otherwise it would file the dropped chain in the
    // list emptied here.
    comboList.clear();
    highCombo = 0;
    EndCombo();
}

void ComboBanner::Describe(engine::Type<ComboBanner>& t) {
    t.Field("comboLimits", &ComboBanner::comboLimits);
    t.Field("anim", &ComboBanner::anim);
    t.Field("shield", &ComboBanner::shield);
    t.Field("shieldColors", &ComboBanner::shieldColors);
    t.Field("banner", &ComboBanner::banner);
    t.Field("bannerColors", &ComboBanner::bannerColors);
    t.Field("tierNames", &ComboBanner::tierNames);
    t.Field("tierText", &ComboBanner::tierText);
    t.Operation("BannerUp", &ComboBanner::BannerUp);
    t.Operation("BannerDown", &ComboBanner::BannerDown);
}

// Needs an exact match, so the banner rises as a limit is reached and not on the pickups after it.
// With limits 5 and 10, a count of 5 sets index 0 and BannerUp makes it tier 1; 6 changes nothing.
void ComboBanner::CompareCombo(int32_t combo) {
    for (int j = static_cast<int>(comboLimits.size()) - 1; j >= 0; --j) {
        if (comboLimits[static_cast<size_t>(j)] == combo) {
            comboNumber = j;
            BannerUp();
            return;
        }
    }
}

void ComboBanner::BannerUp() {
    // Tiers count from 1, with 0 for a lowered banner. Called on its own, this moves one tier up
    // and stops at the last.
    comboNumber = std::clamp(comboNumber + 1, 0, static_cast<int32_t>(comboLimits.size()));
    if (anim) anim->SetInteger("ID", comboNumber);
    if (shield && !shieldColors.empty())
        shield->color =
            shieldColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shieldColors.size())))];
    if (!bannerColors.empty()) {
        // Drawn once, so that the banner's pieces share one colour.
        const engine::Color c =
            bannerColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bannerColors.size())))];
        for (auto& image : banner)
            if (image) image->color = c;
    }
    // Tier 1 takes the first name. A tier without a name leaves the previous text in place.
    if (tierText && comboNumber >= 1 && comboNumber <= static_cast<int32_t>(tierNames.size()))
        tierText->SetText(tierNames[static_cast<size_t>(comboNumber - 1)]);
}

void ComboBanner::BannerDown() {
    comboNumber = 0;
    if (anim) anim->SetInteger("ID", 0);
}
