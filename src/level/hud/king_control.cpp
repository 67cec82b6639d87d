/*
 * Picks a random king sprite among those flagged for a mood and shows it in the level or on the
 * victory screen, and separately shows an advice portrait after a death. The flag canShow gates
 * both portraits: ShowFor clears it for the whole showing and the pause after it. The flag wasDead
 * is set by the knight's death event and cleared by HideAdviceKing.
 */
#include "level/hud/king_control.h"

#include "core/asset_collection.h"
#include "core/settings.h"
#include "core/sound_manager.h"
#include "engine/core/random.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"
#include "ui/transform_animation.h"

void KingControl::Describe(engine::Type<KingControl>& t) {
    t.Field("Kings", &KingControl::Kings);
    t.Field("kingIngameLoc", &KingControl::kingIngameLoc);
    t.Field("KingVictoryScreenLoc", &KingControl::KingVictoryScreenLoc);
    t.Field("kingAdvice", &KingControl::kingAdvice);
    t.Field("adviceText", &KingControl::adviceText);
    t.Field("adviceLines", &KingControl::adviceLines);
    t.Field("kingAdviceSprites", &KingControl::kingAdviceSprites);
    t.Field("duration", &KingControl::duration);
    t.Field("interval", &KingControl::interval);
    t.Field("kingSounds", &KingControl::kingSounds);
    t.Field("anim", &KingControl::anim);
    // Bound through the int form, so 0 to 3 select Die, Stop, Combo and Victory. Another number
    // matches no flag and shows nothing.
    t.Operation("ShowKing", &KingControl::ShowKingIndex);
    t.Operation("HideKing", &KingControl::HideKing);
    t.Operation("ShowAdviceKing", &KingControl::ShowAdviceKing);
    t.Operation("HideAdviceKing", &KingControl::HideAdviceKing);
}

void KingControl::OnCreate() {
    // HideKing fades out only an enabled animation, so starting disabled keeps an early HideKing
    // from playing a fade.
    if (anim) anim->SetEnabled(false);
    kingsMoods.clear();
    // Entry i belongs to Kings[i]. The flags are copied here, so later changes to them in Kings
    // have no effect, while sprites are still read from Kings.
    for (const King& k : Kings)
        kingsMoods.push_back({{KingMood::Die, k.Die},
                              {KingMood::Stop, k.Stop},
                              {KingMood::Combo, k.Combo},
                              {KingMood::Victory, k.Victory}});
    PlayerScript::OnDeath.Add(this, std::function<void()>([this] { wasDead = true; }));
}

bool KingControl::KnightWon() const {
    const IngameManager* hub = IngameManager::Instance();
    return hub && hub->Player && hub->Player->WinGame();
}

void KingControl::ShowKing(KingMood mood) {
    // This gate covers Victory as well: its picture has to be set before WinGame turns true and
    // while no portrait is showing or cooling down.
    if (KnightWon() || !canShow) return;
    std::vector<std::shared_ptr<engine::render::Sprite>> candidates;
    for (size_t i = 0; i < Kings.size() && i < kingsMoods.size(); ++i)
        if (kingsMoods[i][mood]) candidates.push_back(Kings[i].KingSprite);
    if (candidates.empty()) return;
    // Every face drawn for the mood gets its turn, the last one of the list too.
    const auto sprite = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The victory picture is only swapped in; it plays no sound, starts no routine and leaves
    // canShow alone.
    if (mood == KingMood::Victory) {
        if (KingVictoryScreenLoc) KingVictoryScreenLoc->SetSprite(sprite);
        return;
    }
    StopAllRoutines();
    if (kingIngameLoc) kingIngameLoc->SetSprite(sprite);
    if (SoundManager* sound = SoundManager::instance.Get(); sound && kingSounds && kingSounds->Length() > 0)
        sound->PlaySingle(kingSounds->GetRandom(), true);
    StartRoutine(ShowFor());
}

// With the defaults of 3 and 2, a portrait shown at second 0 blocks others until second 5.
// Requests in between are dropped, not queued.
engine::Routine KingControl::ShowFor() {
    canShow = false;
    if (anim) anim->FadeIn();
    co_await engine::GameSeconds(duration);
    if (anim) anim->FadeOut();
    co_await engine::GameSeconds(interval);
    canShow = true;
}

void KingControl::HideKing() {
    StopAllRoutines();
    if (anim && anim->Enabled()) anim->FadeOut();
    // ShowFor was stopped before it could set this, and without it no portrait would ever show
    // again. Hiding also skips the rest of the interval.
    canShow = true;
}

void KingControl::ShowAdviceKing() {
    // A tip needs a death since the last HideAdviceKing, and waits while a mood portrait is up or
    // cooling down.
    if (!wasDead || Settings::DialogsOff() || KnightWon() || !canShow) return;
    if (kingAdvice) {
        if (kingAdviceSprites && kingAdviceSprites->Length() > 0) kingAdvice->SetSprite(kingAdviceSprites->GetRandom());
        kingAdvice->object().SetActive(true);
    }
    if (adviceText && adviceLines && adviceLines->Length() > 0) adviceText->SetText(adviceLines->GetRandomLine());
    if (SoundManager* sound = SoundManager::instance.Get(); sound && kingSounds && kingSounds->Length() > 0)
        sound->PlaySingle(kingSounds->GetRandom(), true);
}

void KingControl::HideAdviceKing() {
    if (kingAdvice) kingAdvice->object().SetActive(false);
    wasDead = false;
}
