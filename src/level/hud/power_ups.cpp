/*
 * Moves power-ups between board and slots, and runs their effects. Clicks and drags on a
 * PowerUpButtons end in SetSlot, which keeps the button, its parent object and the PowerUpSlot in
 * agreement; the manager holds the one selected button that a click on a slot then places. While
 * the knight has control, a click leads to UsePowerUp instead, which starts the effect and the
 * PowerUpUpdate routine that drains the bar and finally calls EndAllEffects. The stock and levels
 * live in InventoryScript and are shared by every class here. The button's fill image also serves
 * as the clock that EffectSecondsLeft reads.
 */
#include "level/hud/power_ups.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/analytics.h"
#include "core/level_asset.h"
#include "core/level_database.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/saturating.h"
#include "core/sound_manager.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_input.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "menus/store/store.h"
#include "ui/animations.h"
#include "ui/hint.h"

namespace {

// Whole seconds of effect by level 0 to 5.
constexpr std::array<std::array<int, 6>, 4> kDurations{{
    {2, 3, 4, 6, 8, 10},   // Fast
    {0, 0, 0, 0, 0, 0},    // Teleport
    {4, 5, 6, 8, 10, 15},  // Slow
    {4, 5, 6, 8, 10, 15},  // Shield
}};

// Anchored positions of the board: it slides between y 10 when open and y 140 when closed, with x
// unchanged.
constexpr glm::vec2 kBoardOpen{0, 10}, kBoardClosed{0, 140};

engine::widgets::RectTransform* RectOf(engine::Object& o) { return o.Get<engine::widgets::RectTransform>(); }

// Looks the level up with find, so reading a missing entry does not add one to the shared map; a
// missing entry counts as level 0.
int LevelOf(PowerUp p) {
    auto it = InventoryScript::PowerUpsLevel.find(p);
    return it == InventoryScript::PowerUpsLevel.end() ? 0 : it->second;
}

// Works like LevelOf: a power-up without an entry has a stock of 0, which greys its button in
// RefreshPowerUpInfo.
int StockOf(PowerUp p) {
    auto it = InventoryScript::PowerUpsStock.find(p);
    return it == InventoryScript::PowerUpsStock.end() ? 0 : it->second;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// PowerUpManager

int PowerUpManager::MaxDuration(PowerUp p, int level) {
    // The power-up's number picks the row of kDurations, so the rows must stay in the order of the
    // enum. A number outside 0 to 3 gives 0 seconds.
    const int i = static_cast<int>(p);
    if (i < 0 || i > 3) return 0;
    // Levels beyond the table use its nearest end: Slow at level 7 lasts 15 seconds, as at level
    // 5, and at level -1 it lasts 4.
    return kDurations[i][std::clamp(level, 0, 5)];
}

void PowerUpManager::Describe(engine::Type<PowerUpManager>& t) {
    t.Field("SlotsAmmount", &PowerUpManager::SlotsAmmount);
    t.Field("PowerUpsBoard", &PowerUpManager::PowerUpsBoard);
    t.Field("Slots", &PowerUpManager::Slots);
    t.Field("PowerUpButtons", &PowerUpManager::PowerUpButtons);
    t.Field("SelectedButtonHint", &PowerUpManager::SelectedButtonHint);
    t.Field("SlowImage", &PowerUpManager::SlowImage);
    t.Field("SlowSound", &PowerUpManager::SlowSound);
    t.Operation("SetBoardPanel", &PowerUpManager::SetBoardPanel);
    t.Operation("UsePowerUp", &PowerUpManager::UsePowerUp);
    t.Operation("EndAllEffects", &PowerUpManager::EndAllEffects);
    // SetSlotHat has three overloads, so the cast is needed to name the one that takes only a
    // bool.
    t.Operation("SetSlotHat", static_cast<void (PowerUpManager::*)(bool)>(&PowerUpManager::SetSlotHat));
    t.Operation("ResetAlreadyUsedAll", &PowerUpManager::ResetAlreadyUsedAll);
    t.Operation("ResetAllButtonsToPlace", &PowerUpManager::ResetAllButtonsToPlace);
}

// Fetches the knight, sets up the tutorial's stock and starts with nothing selected, which also
// hides the marker.
void PowerUpManager::OnCreate() {
    if (auto* hub = IngameManager::Instance()) {
        player = hub->Player;
        if (hub->isTutorial) {
            // The tutorial's board offers one Shield in one slot; nothing of it is stored.
            SlotsAmmount = 1;
            for (PowerUp p : {PowerUp::Fast, PowerUp::Teleport, PowerUp::Slow, PowerUp::Shield})
                InventoryScript::PowerUpsStock[p] = 0;
            InventoryScript::PowerUpsStock[PowerUp::Shield] += 1;
        }
    }
    SelectWithClick(nullptr);
}

void PowerUpManager::OnFirstRun() {
    // Makes the Slow image transparent at once, since the fade takes 0 seconds.
    FadeSlowImage(0, 0, true);
    // Only the slots the manager drives are offered.
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i] && static_cast<int>(i) >= SlotsAmmount) Slots[i]->object().SetActive(false);
}

void PowerUpManager::OnEnable() {
    // The handle is kept so that OnDisable can remove this same listener; -1 means that none is
    // registered. Each purchase then redraws the stock and the greyed state of all buttons.
    buyListener_ = InventoryScript::OnPowerUpBuy.Add(this, &PowerUpManager::RefreshPowerUpInfo);
}

void PowerUpManager::OnDisable() {
    if (buyListener_ >= 0) InventoryScript::OnPowerUpBuy.Remove(buyListener_);
    buyListener_ = -1;
}

void PowerUpManager::OnApplicationFocus(bool focused) {
    if (!focused) ResetAllButtonsToPlace();
}

// The argument is ignored and every button is redrawn; the parameter is there to match the
// purchase event. A button can be pressed only while its power-up is in stock and not yet used in
// this run.
void PowerUpManager::RefreshPowerUpInfo(PowerUp) {
    for (size_t i = 0; i < PowerUpButtons.size(); ++i) {
        auto* b = PowerUpButtons[i].Get();
        if (!b) continue;
        // A button's place in the list is its power-up's number, so the list must keep the order
        // Fast, Teleport, Slow, Shield.
        const auto p = static_cast<PowerUp>(i);
        if (b->fill) b->fill->SetFillAmount(1);
        if (b->button) b->button->SetInteractable(!alreadyUsed[p] && StockOf(p) > 0);
        if (b->AmmountText) b->AmmountText->SetText(std::to_string(StockOf(p)));
    }
}

// Opens or closes the board. Only a real change restarts the slide and ends a running effect; the
// selection, the buttons and the slots are brought up to date on every call, even a repeated one.
void PowerUpManager::SetBoardPanel(bool show) {
    if (show != isActive) {
        isActive = show;
        // The slide stops every routine here, a running effect's bar too: that effect ends with it
        // rather than hang on with no bar to end it.
        StopAllRoutines();
        if (ActivePower != PowerUp::None) EndAllEffects();
        StartRoutine(AnimateBoard(show));
    }
    if (!show) SelectWithClick(nullptr);
    RefreshPowerUpInfo();
    // This overload keeps the hat on an occupied slot when the board closes, while free slots lose
    // both hat and empty picture.
    for (int i = 0; i < SlotsAmmount; ++i) SetSlotHat(show, i);
}

engine::Routine PowerUpManager::AnimateBoard(bool show) {
    engine::widgets::RectTransform* rect = PowerUpsBoard ? RectOf(*PowerUpsBoard) : nullptr;
    if (!rect) co_return;
    // The reference is tested at each step of the slide, because the board may be gone before the
    // slide ends.
    engine::Ref<engine::widgets::RectTransform> ref = rect;
    auto set = [ref](glm::vec3 v) {
        if (ref) ref->anchoredPosition = {v.x, v.y};
    };
    // Both ends are fixed, so a slide that replaces an interrupted one does not take the board's
    // present position into account.
    const glm::vec3 from = show ? glm::vec3(kBoardClosed, 0) : glm::vec3(kBoardOpen, 0);
    const glm::vec3 to = show ? glm::vec3(kBoardOpen, 0) : glm::vec3(kBoardClosed, 0);
    co_await Animations::VectorLerp(set, from, to, 1.5f, {}, 0, show, 2, 1.1f);
}

// Switches the hats of all driven slots whether or not they hold a button, and leaves the empty
// pictures alone.
void PowerUpManager::SetSlotHat(bool show) {
    for (int i = 0; i < SlotsAmmount && i < static_cast<int>(Slots.size()); ++i) SetSlotHat(show, i, true);
}

// Hides the hat only on a free slot. The empty picture shows only when the board is open and the
// slot is free.
void PowerUpManager::SetSlotHat(bool show, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(Slots.size()) || !Slots[slotIndex]) return;
    PowerUpSlot& s = *Slots[slotIndex];
    s.SetHat(show || s.IsUsed());
    s.ShowEmpty(show && !s.IsUsed());
}

// Sets the hat without asking whether the slot is used. PowerUpUpdate needs this overload, since
// the slot it closes still holds its button and the two-argument one would keep that hat on.
void PowerUpManager::SetSlotHat(bool show, int slotIndex, bool) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(Slots.size()) || !Slots[slotIndex]) return;
    Slots[slotIndex]->SetHat(show);
}

// Picking the selected button a second time clears the selection, and so does null. The selection
// is recorded before the marker is looked at, so it also works without a marker.
void PowerUpManager::SelectWithClick(::PowerUpButtons* b) {
    if (b && SelectedButton.Get() == b) b = nullptr;
    SelectedButton = b;
    if (!SelectedButtonHint) return;
    engine::Object& hint = SelectedButtonHint->object();
    hint.SetActive(b != nullptr);
    if (auto* r = RectOf(hint)) r->SetAsLastSibling();
    // Places the marker at once instead of leaving it at its old position until the next frame.
    OnFrame(0);
}

// The marker stays on the picked button, wherever the layout or the board's slide puts it.
void PowerUpManager::OnFrame(float) {
    if (!SelectedButton || !SelectedButtonHint) return;
    auto* br = RectOf(SelectedButton->object());
    auto* hr = RectOf(SelectedButtonHint->object());
    if (br && hr) hr->SetScreenPosition(br->ScreenRect().Center());
}

void PowerUpManager::ResetAlreadyUsedAll() {
    for (auto& [p, used] : alreadyUsed) used = false;
}

// None is refused because the map's index operator would add an entry for it.
void PowerUpManager::ResetAlreadUsed(PowerUp p) {
    if (p != PowerUp::None) alreadyUsed[p] = false;
}

// Sends home the buttons that are in no slot, such as one left in mid-drag when the application
// loses focus. With a null slot, SetSlot ignores its drop argument.
void PowerUpManager::ResetAllButtonsToPlace() {
    for (auto& b : PowerUpButtons)
        if (b && !b->CurrentSlot) b->SetSlot(true, nullptr);
}

// Turns the bar back into seconds: a Slow of 8 seconds with its bar at 0.25 has 2 seconds left.
// Without a fill image there is nothing to read, and the result is 0.
float PowerUpManager::EffectSecondsLeft() const {
    if (ActivePower == PowerUp::None) return 0;
    const size_t i = static_cast<size_t>(ActivePower);
    if (i >= PowerUpButtons.size() || !PowerUpButtons[i] || !PowerUpButtons[i]->fill) return 0;
    return PowerUpButtons[i]->fill->fillAmount * effectDuration_;
}

// Starts the effect first and marks the power-up as used only after the switch, so a Teleport that
// returns early costs nothing. Stock is not tested here; ClickAndGoBack comes here only with a
// button that can be pressed.
void PowerUpManager::UsePowerUp(PowerUp p) {
    if (!canUsePowerUps || p == PowerUp::None || alreadyUsed[p]) return;
    switch (p) {
        case PowerUp::Fast:
            if (player) {
                if (player->FastParticle) {
                    player->FastParticle->object().SetActive(true);
                    player->FastParticle->Play();
                    // The particles have their own length, apart from the effect's: this routine
                    // ends them, while the speed stays doubled until EndAllEffects.
                    StartRoutine(StopFastLater(player->FastParticle->duration));
                }
                player->SpeedFactor = 2;
            }
            break;
        case PowerUp::Teleport: {
            auto* hub = IngameManager::Instance();
            CheckpointManager* checks = hub ? hub->CheckPoints.Get() : nullptr;
            if (checks && !checks->CheckPoints.empty()) {
                bool moved = false;
                // Takes the first entry that is not reached yet, in the order of the container.
                for (auto& [check, reached] : checks->CheckPoints) {
                    if (reached || !check) continue;
                    checks->SetCheckpoint(*check, true);
                    moved = true;
                    break;
                }
                // Every checkpoint reached: there is nowhere to go, and nothing is spent.
                if (!moved) return;
            }
            if (player) player->StoppedByTeleport();
            break;
        }
        case PowerUp::Slow:
            if (SlowSound && SoundManager::instance) SoundManager::instance->PlaySingle(SlowSound, true);
            engine::Time::SetTimeScale(kSlowTimeScale);
            // The division is done in whole numbers before the cast: a Slow of 10 seconds fades
            // its image in over 2 seconds, one of 15 over 3.
            FadeSlowImage(1, static_cast<float>(MaxDuration(PowerUp::Slow, LevelOf(PowerUp::Slow)) / 4), true);
            break;
        case PowerUp::Shield:
            if (player) {
                player->ShieldActive = true;
                if (player->ShieldParticle) player->ShieldParticle->SetActive(true);
            }
            break;
        case PowerUp::None:
            return;
    }
    alreadyUsed[p] = true;
    const int index = static_cast<int>(p);
    auto* b = index < static_cast<int>(PowerUpButtons.size()) ? PowerUpButtons[index].Get() : nullptr;
    // Teleport acts at once, so it has no bar and does not block other power-ups. The other three
    // set canUsePowerUps to false, which keeps a second effect from starting until EndAllEffects.
    if (p != PowerUp::Teleport) {
        canUsePowerUps = false;
        ActivePower = p;
        if (b && b->fill) b->fill->SetFillAmount(1);
        // Kept in a field as well as passed on, because EffectSecondsLeft needs the full length to
        // read the bar.
        effectDuration_ = static_cast<float>(MaxDuration(p, LevelOf(p)));
        StartRoutine(PowerUpUpdate(effectDuration_, index));
    }
    auto* hub = IngameManager::Instance();
    if (hub && hub->isTutorial) {
        // The tutorial's board plays with the stock it was given: the use is counted and saved as
        // anywhere, but no stock is stored.
        InventoryScript::PowerUpsStock[p] = core::SaturatingAdd<int>(StockOf(p), -1);
        Ledgerwick::PlayerPrefs::SetInt(
            PrefKeys::STS_TOTALPOWERUPUSED,
            core::SaturatingAdd<int>(Ledgerwick::PlayerPrefs::GetInt(PrefKeys::STS_TOTALPOWERUPUSED), 1));
        InventoryScript::OnPowerUpUsed.Raise(p);
        Ledgerwick::PlayerPrefs::Save();
    } else {
        InventoryScript::UsePowerUp(p);
    }
    // Updates just this button, after the stock has been handled. RefreshPowerUpInfo would also
    // set the bar back to full.
    if (b) {
        if (b->button) b->button->SetInteractable(false);
        if (b->AmmountText) b->AmmountText->SetText(std::to_string(StockOf(p)));
    }
    const LevelAsset* level = LevelDatabase::CurrentLevel();
    Analytics::StageEvent(level ? level->ParentWorld() : 0, level ? level->ParentCharacter() : 0,
                          level ? level->ParentChapter() : 0, level ? level->Id() : 0,
                          Analytics::StageEventType::PowerUpUsed, index + 1);
}

engine::Routine PowerUpManager::StopFastLater(float seconds) {
    co_await engine::GameSeconds(seconds);
    // The knight and the particles are tested again, since either may have gone during the wait.
    if (player && player->FastParticle) {
        player->FastParticle->Stop();
        player->FastParticle->object().SetActive(false);
    }
}

// The bar drains by real seconds while the game runs: a pause (time scale 0) holds it, and neither the
// frame rate nor Slow's own clock changes how long the effect lasts.
engine::Routine PowerUpManager::PowerUpUpdate(float duration, int index) {
    auto* b = index < static_cast<int>(PowerUpButtons.size()) ? PowerUpButtons[index].Get() : nullptr;
    engine::Ref<::PowerUpButtons> ref = b;
    float fill = 1;
    // The first step is taken at once. After the last one the loop leaves before waiting, so the
    // effect ends in the same frame in which its bar reaches 0.
    while (fill > 0) {
        if (engine::Time::TimeScale() > 0) {
            // Something gave the clock back to full speed (a resume, a slow jump ending): Slow holds.
            if (ActivePower == PowerUp::Slow && engine::Time::TimeScale() >= 1)
                engine::Time::SetTimeScale(kSlowTimeScale);
            // The share of the bar that this frame uses up: with a duration of 4 seconds and a
            // frame of 0.02, the step is 0.005, so about 200 frames empty it. A duration of 0
            // gives a full step and ends the effect at once.
            const float step = duration > 0 ? engine::Time::UnscaledDeltaTime() / duration : 1.0f;
            fill -= std::min(step, 1.0f);
        }
        if (ref && ref->fill) ref->fill->SetFillAmount(std::max(fill, 0.0f));
        if (fill <= 0) break;
        co_await engine::NextFrame{};
    }
    // The hat of the slot that holds this button is taken off, and ClickAndGoBack ignores a
    // slotted button whose hat does not show.
    if (ref && ref->CurrentSlot) {
        for (size_t i = 0; i < Slots.size(); ++i)
            if (Slots[i] == ref->CurrentSlot) SetSlotHat(false, static_cast<int>(i), true);
    }
    EndAllEffects();
}

void PowerUpManager::FadeSlowImage(float to, float seconds, bool realTime) {
    if (SlowImage) SlowImage->CrossFadeAlpha(to, seconds, realTime);
}

// Undoes the traces of every effect without asking which one ran, so it may be called at any time.
// The alreadyUsed marks stay: a finished power-up cannot be used again until they are reset.
void PowerUpManager::EndAllEffects() {
    ActivePower = PowerUp::None;
    if (player) player->SpeedFactor = 1;
    engine::Time::SetTimeScale(1);
    FadeSlowImage(0, static_cast<float>(MaxDuration(PowerUp::Slow, LevelOf(PowerUp::Slow)) / 2), false);
    if (player) {
        player->ShieldActive = false;
        if (player->ShieldParticle) player->ShieldParticle->SetActive(false);
        if (player->FastParticle) {
            player->FastParticle->Stop();
            player->FastParticle->object().SetActive(false);
        }
    }
    canUsePowerUps = true;
}

// ---------------------------------------------------------------------------------------------------
// PowerUpButtons

void PowerUpButtons::Describe(engine::Type<PowerUpButtons>& t) {
    // Registered as PowerUp, although the member is called powerUp.
    t.Field("PowerUp", &PowerUpButtons::powerUp);
    t.Field("AmmountText", &PowerUpButtons::AmmountText);
    t.Field("fill", &PowerUpButtons::fill);
    t.Operation("ClickAndGoBack", &PowerUpButtons::ClickAndGoBack);
    t.Operation("Swap", &PowerUpButtons::Swap);
    t.Operation("BuyMore", &PowerUpButtons::BuyMore);
}

void PowerUpButtons::OnCreate() {
    button = object().Get<engine::widgets::Button>();
    // Remembers the place on the board; SetSlot returns the button there whenever it leaves a
    // slot.
    originalParent = object().Parent();
    currentParent = originalParent;
}

bool PowerUpButtons::CanDragButon() const {
    auto* hub = IngameManager::Instance();
    // Without a hub or a knight nobody has control, and only the greyed state can refuse.
    const bool control = hub && hub->Player && hub->Player->ControlEnabled;
    return control || (button && !button->IsInteractable());
}

void PowerUpButtons::SetCatchesPointers(bool on) {
    if (auto* g = object().Get<engine::widgets::CanvasGroup>()) g->blocksRaycasts = on;
}

// Every move of a button passes through here. The old slot is freed first, so a button dropped
// again on its own slot frees it and then takes it back. The button occupies the slot only when
// drop is true; with drop false or a null slot it returns to its first parent.
void PowerUpButtons::SetSlot(bool drop, PowerUpSlot* slot) {
    if (CurrentSlot) {
        CurrentSlot->ShowEmpty(true);
        CurrentSlot->SetIsUsed(false);
    }
    if (slot) {
        slot->ShowEmpty(!drop);
        CurrentSlot = drop ? slot : nullptr;
        currentParent = drop ? &slot->object() : originalParent.Get();
        slot->SetIsUsed(drop);
    } else {
        CurrentSlot = nullptr;
        currentParent = originalParent;
    }
    if (!currentParent) return;
    object().SetParent(currentParent.Get(), false);
    if (auto* r = RectOf(object())) {
        // Both anchors in the middle and an offset of 0 centre the button in its new parent,
        // whatever position a drag left it at.
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->anchoredPosition = {0, 0};
    }
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// A null slot sends the button home. A refused move changes nothing, not even the selection.
void PowerUpButtons::ApplyToSlot(PowerUpSlot* newSlot) {
    if (CanDragButon()) return;
    SetSlot(newSlot != nullptr, newSlot);
    SetCatchesPointers(true);
    if (auto* hub = IngameManager::Instance(); hub && hub->PowerUpManager)
        hub->PowerUpManager->SelectWithClick(nullptr);
}

void PowerUpButtons::OnBeginDrag(const engine::widgets::PointerEvent&) {
    // Decided once, at the start: a refused drag leaves dragging_ false, and OnDrag and OnEndDrag
    // then ignore it.
    dragging_ = !CanDragButon();
    if (!dragging_) return;
    SetSlot(false, nullptr);
    if (originalParent)
        if (auto* r = RectOf(*originalParent)) r->SetAsLastSibling();
    // Otherwise the dragged button would lie under the pointer itself and hide the slot on which
    // it is dropped.
    SetCatchesPointers(false);
}

void PowerUpButtons::OnDrag(const engine::widgets::PointerEvent& e) {
    if (!dragging_) return;
    // Clearing the selection matters for the drop too: Swap, reached through the other button,
    // then finds no selected button to put into the freed slot.
    if (auto* hub = IngameManager::Instance(); hub && hub->PowerUpManager)
        hub->PowerUpManager->SelectWithClick(nullptr);
    if (auto* r = RectOf(object())) r->SetScreenPosition(e.position);
}

void PowerUpButtons::OnEndDrag(const engine::widgets::PointerEvent& e) {
    if (!dragging_) return;
    dragging_ = false;
    // Restored before anything else, because ApplyToSlot may return without doing it.
    SetCatchesPointers(true);
    engine::Object* under = e.current;
    if (!under) {
        SetSlot(false, nullptr);
        return;
    }
    auto* other = under->GetInParent<PowerUpButtons>();
    if (other && other != this && other->CurrentSlot) {
        // Copied first, since sending the other button away clears its CurrentSlot.
        engine::Ref<PowerUpSlot> taken = other->CurrentSlot;
        other->ClickAndGoBack();
        ApplyToSlot(taken.Get());
        return;
    }
    // If neither the object under the pointer nor a parent of it is a slot, this passes null and
    // the button goes home.
    ApplyToSlot(under->GetInParent<PowerUpSlot>());
}

// One click, several meanings, tested in order: an unslotted button without stock opens the store;
// a slotted one is ignored while its hat is off or after a win; an unslotted one is selected or
// deselected. Then, with the knight in control, the power-up is used; otherwise Swap moves the
// button.
void PowerUpButtons::ClickAndGoBack() {
    auto* hub = IngameManager::Instance();
    PowerUpManager* mgr = hub ? hub->PowerUpManager.Get() : nullptr;
    PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
    if (!CurrentSlot && StockOf(powerUp) <= 0) {
        BuyMore();
        return;
    }
    if (CurrentSlot) {
        if (!CurrentSlot->HatShows() || (knight && knight->WinGame())) return;
    } else if (mgr) {
        mgr->SelectWithClick(this);
    }
    if (knight && knight->ControlEnabled) {
        if (mgr && button && button->IsInteractable()) mgr->UsePowerUp(powerUp);
        return;
    }
    // While the player input reports stopping, the click must not pull a button out of its slot.
    const bool heldStopped = hub && hub->PlayerInput && hub->PlayerInput->IsStoping();
    if (!heldStopped) Swap();
}

void PowerUpButtons::Swap() {
    // SetSlot clears CurrentSlot, so the slot is remembered here for the selected button that may
    // take it over. For a button just selected on the board, this is null and nothing else moves.
    engine::Ref<PowerUpSlot> s = CurrentSlot;
    SetSlot(false, CurrentSlot.Get());
    auto* hub = IngameManager::Instance();
    PowerUpManager* mgr = hub ? hub->PowerUpManager.Get() : nullptr;
    if (mgr && mgr->SelectedButton && mgr->SelectedButton.Get() != this) mgr->SelectedButton->ApplyToSlot(s.Get());
}

// Handles only greyed buttons. An interactable one returns at once, or a single click would be
// answered twice.
void PowerUpButtons::OnPointerClick(const engine::widgets::PointerEvent&) {
    if (button && button->IsInteractable()) return;  // the button's own click answers
    auto* hub = IngameManager::Instance();
    PlayerScript* knight = hub ? hub->Player.Get() : nullptr;
    if (knight && knight->ControlEnabled) return;
    if (!CurrentSlot && StockOf(powerUp) <= 0) BuyMore();
}

void PowerUpButtons::BuyMore() {
    IngameManager* hub = IngameManager::Instance();
    LojaSlim* store = hub ? hub->LojaSlim.Get() : nullptr;
    if (!store) {
        engine::Error("no {} left, and this level has no mini store", static_cast<int>(powerUp));
        return;
    }
    store->OpenScreen(static_cast<int32_t>(powerUp));
}

// ---------------------------------------------------------------------------------------------------
// PowerUpSlot

void PowerUpSlot::Describe(engine::Type<PowerUpSlot>& t) {
    t.Field("HatAnimator", &PowerUpSlot::HatAnimator);
    t.Field("emptyImage", &PowerUpSlot::emptyImage);
    t.Field("hat", &PowerUpSlot::hat);
}

void PowerUpSlot::OnCreate() {
    hint = object().GetInChildren<Hint>(true);
    if (!emptyImage) emptyImage = object().Get<engine::widgets::Image>();
}

void PowerUpSlot::SetIsUsed(bool v) {
    isUsed = v;
    if (hint) hint->SetEnabled(!v);
}

void PowerUpSlot::ShowEmpty(bool show) {
    if (emptyImage) emptyImage->SetEnabled(show);
    // A hint that sits on the slot's own object is left alone, because switching that object off
    // would hide the whole slot.
    if (hint && &hint->object() != &object()) hint->object().SetActive(show);
}

void PowerUpSlot::SetHat(bool show) {
    if (HatAnimator) HatAnimator->SetBool("Show", show);
    if (hat) hat->SetActive(show);
}

// The animator's flag decides when there is one. A slot with neither animator nor hat object
// counts as showing, so its button still answers clicks.
bool PowerUpSlot::HatShows() const {
    if (HatAnimator) return HatAnimator->GetBool("Show");
    return !hat || hat->ActiveSelf();
}

void PowerUpSlot::OnPointerClick(const engine::widgets::PointerEvent&) {
    auto* hub = IngameManager::Instance();
    PowerUpManager* mgr = hub ? hub->PowerUpManager.Get() : nullptr;
    // Only a free slot accepts the selected button, and a marker that exists must be visible;
    // clicks after the board has gone are thus ignored.
    if (!mgr || IsUsed() || !mgr->SelectedButton) return;
    if (mgr->SelectedButtonHint && !mgr->SelectedButtonHint->object().ActiveInHierarchy()) return;
    mgr->SelectedButton->ApplyToSlot(this);
}
