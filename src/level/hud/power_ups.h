#pragma once
// Power-ups: before a run the player moves buttons from the board into slots, by drag or by click;
// during the run a click on a slotted button uses it once. Fast doubles the running speed, Slow halves
// the game clock, Shield absorbs a hit, Teleport puts the knight at the next checkpoint not reached.
#include <map>
#include <memory>
#include <vector>

#include "core/inventory_script.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"

class PlayerScript;
class PowerUpButtons;
class PowerUpSlot;
class Hint;

class PowerUpManager : public engine::Component {
public:
    /// Seconds of effect by power-up and level (0 to 5).
    static int MaxDuration(PowerUp p, int level);
    /// The time scale that Slow keeps while it runs.
    static constexpr float kSlowTimeScale = 0.5f;

    int SlotsAmmount = 4;
    engine::Ref<engine::Object> PowerUpsBoard;
    std::vector<engine::Ref<PowerUpSlot>> Slots;
    /// Indexed by power-up: Fast, Teleport, Slow, Shield.
    std::vector<engine::Ref<PowerUpButtons>> PowerUpButtons;
    std::map<PowerUp, bool> alreadyUsed{
        {PowerUp::Fast, false}, {PowerUp::Teleport, false}, {PowerUp::Slow, false}, {PowerUp::Shield, false}};
    PowerUp ActivePower = PowerUp::None;
    engine::Ref<::PowerUpButtons> SelectedButton;
    engine::Ref<engine::widgets::Image> SelectedButtonHint;
    engine::Ref<engine::widgets::Image> SlowImage;
    engine::Ref<PlayerScript> player;
    bool canUsePowerUps = true;
    std::shared_ptr<engine::AudioClip> SlowSound;
    bool isActive = false;

    void SetBoardPanel(bool show);
    void UsePowerUp(PowerUp p);
    void EndAllEffects();
    void SetSlotHat(bool show);
    void SetSlotHat(bool show, int slotIndex);
    void SetSlotHat(bool show, int slotIndex, bool force);
    void SelectWithClick(::PowerUpButtons* button);
    void RefreshPowerUpInfo(PowerUp unused = PowerUp::None);
    void ResetAlreadyUsedAll();
    void ResetAlreadUsed(PowerUp p);
    void ResetAllButtonsToPlace();
    /// The time scale a resume should give back: Slow's while it runs, else 1.
    float RunningTimeScale() const { return ActivePower == PowerUp::Slow ? kSlowTimeScale : 1.0f; }
    /// Real seconds the running effect has left (0 when none runs).
    float EffectSecondsLeft() const;

    static void Describe(engine::Type<PowerUpManager>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnFrame(float dt) override;

private:
    engine::Routine AnimateBoard(bool show);
    engine::Routine PowerUpUpdate(float duration, int index);
    engine::Routine StopFastLater(float seconds);
    void FadeSlowImage(float to, float seconds, bool realTime);
    void Teleport();
    void ResetBoolsForSlot(int slotIndex, bool show, bool force);
    int buyListener_ = -1;
    float effectDuration_ = 0;
};

class PowerUpButtons : public engine::Component,
                       public engine::widgets::BeginDragHandler,
                       public engine::widgets::DragHandler,
                       public engine::widgets::EndDragHandler,
                       public engine::widgets::PointerClickHandler {
public:
    PowerUp powerUp = PowerUp::Fast;
    engine::Ref<engine::widgets::Label> AmmountText;
    /// The bar that drains while the effect lasts.
    engine::Ref<engine::widgets::Image> fill;
    engine::Ref<engine::widgets::Button> button;
    engine::Ref<engine::Object> originalParent, currentParent;
    engine::Ref<PowerUpSlot> CurrentSlot;

    /// True when the button refuses to be dragged: while the knight has control, or while greyed.
    bool CanDragButon() const;

    void ClickAndGoBack();
    void SetSlot(bool drop, PowerUpSlot* slot);
    void ApplyToSlot(PowerUpSlot* newSlot);
    void Swap();
    void BuyMore();

    void OnBeginDrag(const engine::widgets::PointerEvent& e) override;
    void OnDrag(const engine::widgets::PointerEvent& e) override;
    void OnEndDrag(const engine::widgets::PointerEvent& e) override;
    /// A greyed button takes no click; one that is empty still opens the mini store before the run.
    void OnPointerClick(const engine::widgets::PointerEvent& e) override;

    static void Describe(engine::Type<PowerUpButtons>& t);

protected:
    void OnCreate() override;

private:
    void SetCatchesPointers(bool on);
    bool dragging_ = false;
};

class PowerUpSlot : public engine::Component, public engine::widgets::PointerClickHandler {
public:
    engine::Ref<Hint> hint;
    engine::Ref<engine::Animator> HatAnimator;
    /// The hat's object, shown and hidden with its "Show" (for a hat without an animator).
    engine::Ref<engine::Object> hat;
    /// The slot's own picture, shown while it is free.
    engine::Ref<engine::widgets::Image> emptyImage;

    bool IsUsed() const { return isUsed; }
    void SetIsUsed(bool v);
    void ShowEmpty(bool show);
    void SetHat(bool show);
    bool HatShows() const;

    void OnPointerClick(const engine::widgets::PointerEvent& e) override;

    static void Describe(engine::Type<PowerUpSlot>& t);

protected:
    void OnCreate() override;

private:
    bool isUsed = false;
};
