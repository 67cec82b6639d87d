#pragma once
// One amount banner: a panel with a consumable's icon, the running total and the signed change. `Init`
// activates it; it slings in, counts the total in about ten steps, slings out and deactivates itself.
// It runs on game time, so it holds still while the game clock is stopped.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"

class IncrementBannerScript : public engine::Component {
public:
    struct Axes {
        bool X = false, Y = false;
        static void Describe(engine::Type<Axes>& t) {
            t.Field("X", &Axes::X);
            t.Field("Y", &Axes::Y);
        }
    };
    struct Positions {
        glm::vec2 show{0}, hide{0};
        static void Describe(engine::Type<Positions>& t) {
            t.Field("show", &Positions::show);
            t.Field("hide", &Positions::hide);
        }
    };
    struct Colors {
        static inline const engine::Color increment{0.1333333f, 0.8117647f, 0.427451f, 1};
        static inline const engine::Color decrement{1, 0.3529412f, 0.2156863f, 1};
    };

    engine::Ref<engine::widgets::Label> amountText, incrementText;
    engine::Ref<engine::widgets::RectTransform> icon;
    Axes moveDirection;
    Positions groupPosition;
    /// Multiplier and direction (+/-) for the sling: it goes past `show` by `show` × this.
    float slingAnimMultpr = 0.1f;
    float speedMultpr = 1;
    int64_t incrementAmount = 0;
    int64_t currentAmount = 0;

    /// Raised once when any amount banner finishes, then cleared.
    static inline engine::Event<> OnFinishIncrement;

    static void Describe(engine::Type<IncrementBannerScript>& t);

    void Init(int64_t increment, int64_t current, float _speedMultpr = 1);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Sequence();
    engine::Routine Count();
    engine::Routine Slide(glm::vec2 from, glm::vec2 to, float rate, std::function<void(glm::vec2)> report);
    void ResetPlaces();
    glm::vec2 Sling() const;
    glm::vec2 IconRest() const;
    glm::vec2 PanelPos() const;
    void SetPanelPos(glm::vec2 p);
    glm::vec2 IconPos() const;
    void SetIconPos(glm::vec2 p);
    glm::vec2 LabelScale() const;
    void SetLabelScale(glm::vec2 s);
    void ShowChange(int64_t remaining);

    engine::Ref<engine::widgets::RectTransform> rectTrans_;
    glm::vec2 initialPos_{0}, maxPos_{0};
    engine::RoutineHandle panelSlide_;
    uint64_t panelSlideId_ = 0;
};
