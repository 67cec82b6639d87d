#pragma once
// The coin store: packs of power-ups and upgrades of their levels, each confirmed in a dialog. It exists
// twice: the main store window of the world map (LojaScreen, opened and closed by OpenLojaScreen) and
// the in-level mini store (LojaSlim), opened on one power-up's screen when its stock is empty.
#include <cstdint>
#include <memory>

#include "core/date_time.h"
#include "core/interactable.h"
#include "core/inventory_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class Store : public engine::Component {
public:
    /// The store window created last.
    static Store* Instance();
    /// Raised after every confirmed purchase.
    static inline engine::Event<> OnItemPurchese;

    engine::Ref<engine::Object> lojaHud;
    std::shared_ptr<engine::AudioClip> HUD9, BuyButton2, PositiveButton;

    /// Packs: amount 1 to 6 (1, 3, 10, 25, 80 or 200).
    void BuySlow(int32_t amount);
    void BuyFast(int32_t amount);
    void BuyShield(int32_t amount);
    void BuyTeleport(int32_t amount);
    void LevelUpSlow();
    void LevelUpFast();
    void LevelUpShield();

    static void Describe(engine::Type<Store>& t);

protected:
    /// Every store window sets itself as the instance when created.
    static void SetInstance(Store* store);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Enabled once before the first frame, when the window still hides itself: no sound then.
    bool started_ = false;

private:
    void BuyPack(PowerUp p, int32_t amount);
    void LevelUp(PowerUp p);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    bool hasHud = false;
};

/// The in-level mini store.
class LojaSlim : public Store {
public:
    enum class Screen : int32_t { Fast = 0, Teleport = 1, Slow = 2, Shield = 3, PowerUp = 4 };

    engine::Ref<engine::Object> fastScreen, teleportScreen, slowScreen, shieldScreen;
    /// The power-up list.
    engine::Ref<engine::Object> screenPowerUp;
    Screen activeScreen = Screen::PowerUp;

    /// Opens on a power-up's screen (0 to 3) or the list (4), with the game clock stopped.
    void OpenScreen(int32_t screen);
    void CloseAll();

    static void Describe(engine::Type<LojaSlim>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    /// The screen object of a value 0 to 4.
    engine::Ref<engine::Object>& ScreenObject(Screen s);
};

/// The world map's opener of the main store.
class OpenLojaScreen : public engine::Component, public IInteractable {
public:
    /// The main store's window; the map's store window when not set.
    engine::Ref<engine::Object> lojaScreen;
    /// Local date and time of the opening.
    core::DateTime openTime;
    /// A visit longer than this is reported, in seconds.
    static constexpr double kReportedVisit = 3;

    void Interact() override;
    void CloseLoja();
    engine::Object* Window() const;

    static void Describe(engine::Type<OpenLojaScreen>& t);
};
