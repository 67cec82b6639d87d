#pragma once
// A stock count on the store's pages, refreshed every frame.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

class LojaCounterTextUpdate : public engine::Component {
public:
    /// boost is the Teleport; coin the player's coins, for the stores' own coin display, which must
    /// count on while a store has stopped the game clock.
    enum class dataType : int32_t { slow = 0, fast = 1, shield = 2, boost = 3, skipLevel = 4, coin = 5 };

    /// Its own label, taken at its first frame.
    engine::Ref<engine::widgets::Label> counter;
    dataType counterType = dataType::slow;

    int64_t Count() const;

    static void Describe(engine::Type<LojaCounterTextUpdate>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
};

/// A pack's labels, written once from the store's price list: the units it holds and its price.
class LojaPackPrice : public engine::Component {
public:
    /// A PowerUp value: Fast 0, Teleport 1, Slow 2, Shield 3.
    int32_t powerUp = 0;
    /// 1 to 6.
    int32_t amount = 1;
    engine::Ref<engine::widgets::Label> quantityText, priceText;

    /// Its buy button: the pack bought through the store window it stands in.
    void Buy();

    static void Describe(engine::Type<LojaPackPrice>& t);

protected:
    void OnCreate() override;
};

/// One power-up's row on the store's list: its information page and its page of packs.
class LojaPowerRow : public engine::Component {
public:
    /// The information page.
    int32_t info = 0;
    /// The store window's page of its packs.
    int32_t page = 1;

    void ShowInfo();
    void ShowPacks();

    static void Describe(engine::Type<LojaPowerRow>& t);
};
