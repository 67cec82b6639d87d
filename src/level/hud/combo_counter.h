#pragma once
// Combo pickups along a level: each one touched extends the chain; from the second on a bar drains,
// and the chain ends when it runs out, at a death or at the win. A banner rises at each tier.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class ComboBanner;

class ComboCounter : public engine::Component {
public:
    float ComboDuration = 3;  ///< game seconds for the bar to drain
    engine::Ref<engine::widgets::Image> comboImage;
    engine::Ref<engine::widgets::Image> comboBg;
    engine::Ref<engine::widgets::Label> numCombo;
    int32_t highCombo = 0;
    std::vector<int32_t> comboList;  ///< finished chains, in the order they ended
    engine::Ref<ComboBanner> banner;
    std::vector<engine::Ref<engine::Object>> ComboColliders;

    int32_t CurrentCombo() const { return currentCombo_; }
    void SetCurrentCombo(int32_t v) { currentCombo_ = v; }
    /// The timer bar, 1 full and 0 empty.
    float Fill() const { return fill_; }

    void Combo(engine::Collider& touched);
    /// The same for a pickup object, as the knight's contact gives it.
    void Combo(engine::Object& touched);
    void EndCombo();
    void SortComboList();
    /// A restart from the start: the running chain is dropped, not counted, and the attempt's list is
    /// emptied.
    void ResetCombo();

    static void Describe(engine::Type<ComboCounter>& t);

protected:
    void OnFirstRun() override;

private:
    engine::Routine Timer();
    void SetFill(float f);
    void ShowCounter(bool show);
    int32_t currentCombo_ = 0;
    float fill_ = 1;
};

class ComboBanner : public engine::Component {
public:
    std::vector<int32_t> comboLimits;
    int32_t comboNumber = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::widgets::Image> shield;
    std::vector<engine::Color> shieldColors;
    std::vector<engine::Ref<engine::widgets::Image>> banner;
    std::vector<engine::Color> bannerColors;
    /// The words of the tiers, from the first; shown by `tierText`.
    std::vector<std::string> tierNames;
    engine::Ref<engine::widgets::Label> tierText;

    void CompareCombo(int32_t combo);
    void BannerUp();
    void BannerDown();

    static void Describe(engine::Type<ComboBanner>& t);
};
