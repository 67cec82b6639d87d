#pragma once
// The dialog window of a scene: a dimmed backdrop on its root object, the window panel as its first
// child. Showing stops the game clock and keeps the time scale from before; closing gives it back at
// once, shrinks the window, and hides it 0.4 s of real time later. A dialog shown while another is
// open (or closing) takes the window over, and the earlier one's actions never run.
#include <glm/vec3.hpp>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/canvas.h"
#include "ui/pop_up_details.h"
#include "ui/stop_interaction_update.h"

namespace Torvane::PopUp {

class PopUpController : public engine::Component {
public:
    static constexpr float kBackdropAlpha = 80.0f / 255.0f;
    static constexpr float kHideDelay = 0.4f;  ///< real seconds from a close to the window's hiding

    engine::Ref<engine::widgets::Label> title, message, iconText;
    engine::Ref<engine::widgets::Image> iconImage;
    engine::Ref<engine::widgets::Image> leftTopImg, leftBotImg, rightTopImg, rightBotImg;
    /// A second icon that only the bonus-level reminders show.
    engine::Ref<engine::Object> bonusIcon;
    ButtonInfo button0, button1, button2;
    engine::Ref<engine::widgets::Canvas> window;
    engine::Ref<StopInteractionUpdate> stopInterection;
    float timeScaleBefore = 1;

    static void Describe(engine::Type<PopUpController>& t);

    /// This scene's window: the one created last, or an active one found in the loaded scenes; null
    /// (with an error) when there is none.
    static PopUpController* Instance();

    /// True from a show until the window hides, 0.4 s after a close.
    bool IsOpen() const { return isOpen_; }
    bool IsClosing() const { return closing_; }
    /// Enables or disables the window and the input blocker, and stops every routine of this
    /// component (tweens, pop-ins, a pending hide).
    void SetIsOpen(bool open);
    void Display(const PopUpDetails* details);
    void Display(const PopUpDetails& details) { Display(&details); }
    void ClosePanel();

protected:
    void OnCreate() override;

private:
    void SetButton(ButtonInfo& info, const std::optional<EventButtonDetails>& details, float delay);
    engine::Routine PopIn(engine::Ref<engine::Object> button, float delay);
    void SetPanelScale(glm::vec3 s);
    void SetBackdropAlpha(float a);

    bool isOpen_ = false;
    bool closing_ = false;
    static inline engine::Ref<PopUpController> instance_;
};

}  // namespace Torvane::PopUp
