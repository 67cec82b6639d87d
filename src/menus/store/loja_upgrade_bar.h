#pragma once
// A power-up's level bar on the store's pages, with the next level's price on its button; at the top
// level the price reads "Max" and the button no longer answers.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class LojaUpgradeBar : public engine::Component {
public:
    enum class dataType : int32_t { slow = 0, fast = 1, shield = 2 };

    dataType counterType = dataType::slow;
    engine::Ref<engine::widgets::Label> priceText;
    /// Its own image when not set.
    engine::Ref<engine::widgets::Image> progressBar;
    engine::Ref<engine::widgets::Button> buyButton;
    /// The coin beside the price, hidden at the top level (optional).
    engine::Ref<engine::Object> coinIcon;
    int32_t oldUpgradeValue = 0, newUpgradeValue = 0;
    /// The price shown for levels 0 to 4, taken from the store's price list.
    std::array<int32_t, 5> upgradeValues{};
    /// Colour of "Max".
    engine::Color maxColor{1, 0.85f, 0.1f, 1};

    /// The sprite of a bar's picture by its resource name ("Bar/upgrade3").
    static std::string BarSprite(int32_t level);
    /// 2500 gives "2,500"; fewer than four digits stay as they are.
    static std::string AmoutConfig(int32_t value);
    int32_t Level() const;
    void DrawBar(int32_t level);
    /// Its buy button: the next level bought through the store window it stands in.
    void Buy();

    static void Describe(engine::Type<LojaUpgradeBar>& t);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame(float dt) override;
};
