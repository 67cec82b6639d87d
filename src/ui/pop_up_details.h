#pragma once
// What a dialog shows: texts, an icon, corner pictures and up to three buttons; plain records that
// content can hold too.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Torvane::PopUp {

using Sprite = std::shared_ptr<engine::render::Sprite>;

struct EventButtonDetails {
    /// The label; none leaves it empty. For the close button only the empty text matters: it hides
    /// the button, while none keeps it with the scene's art.
    std::optional<std::string> text;
    Sprite background;
    /// Tint of the picture; an alpha of 0 means white.
    engine::Color color{0, 0, 0, 0};
    /// Runs after the dialog has begun to close.
    std::function<void()> action;

    static void Describe(engine::Type<EventButtonDetails>& t) {
        t.Field("text", &EventButtonDetails::text);
        t.Field("background", &EventButtonDetails::background);
        t.Field("color", &EventButtonDetails::color);
    }
};

struct PopUpDetails {
    std::string title, message, iconText;
    Sprite iconImage;
    Sprite leftTopImg, leftBotImg, rightTopImg, rightBotImg;
    /// The close button; none shows it with its own art, only closing.
    std::optional<EventButtonDetails> button0Details;
    /// The main and the third button; none hides them.
    std::optional<EventButtonDetails> button1Details, button2Details;

    static void Describe(engine::Type<PopUpDetails>& t) {
        t.Field("title", &PopUpDetails::title);
        t.Field("message", &PopUpDetails::message);
        t.Field("iconText", &PopUpDetails::iconText);
        t.Field("iconImage", &PopUpDetails::iconImage);
        t.Field("leftTopImg", &PopUpDetails::leftTopImg);
        t.Field("leftBotImg", &PopUpDetails::leftBotImg);
        t.Field("rightTopImg", &PopUpDetails::rightTopImg);
        t.Field("rightBotImg", &PopUpDetails::rightBotImg);
        t.Field("button0Details", &PopUpDetails::button0Details);
        t.Field("button1Details", &PopUpDetails::button1Details);
        t.Field("button2Details", &PopUpDetails::button2Details);
    }
};

/// One window button as the scene wires it.
struct ButtonInfo {
    engine::Ref<engine::widgets::Button> button;
    engine::Ref<engine::widgets::Label> text;
    engine::Ref<engine::widgets::Image> background;
    /// The label's height in the scene, read at the first show: placed for the factories' texts, which
    /// lift themselves by half a line.
    std::optional<float> liftedTextY;

    static void Describe(engine::Type<ButtonInfo>& t) {
        t.Field("button", &ButtonInfo::button);
        t.Field("text", &ButtonInfo::text);
        t.Field("background", &ButtonInfo::background);
    }
};

/// The pictures that dialogs and the button factories use (records/pop_up_models.yaml).
struct PopUpModels {
    Sprite button, checkButton, videoBtn, knight, skipLevel, notification, rateUs;

    static void Describe(engine::Type<PopUpModels>& t) {
        t.Field("button", &PopUpModels::button);
        t.Field("checkButton", &PopUpModels::checkButton);
        t.Field("videoBtn", &PopUpModels::videoBtn);
        t.Field("knight", &PopUpModels::knight);
        t.Field("skipLevel", &PopUpModels::skipLevel);
        t.Field("notification", &PopUpModels::notification);
        t.Field("rateUs", &PopUpModels::rateUs);
    }
};

}  // namespace Torvane::PopUp
