#pragma once
// A one-line text input: a click focuses it, typed text and backspace edit it, return submits.
#include <string>

#include "engine/core/event.h"
#include "engine/scene/binding.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine::widgets {

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class TextInput : public Selectable, public PointerClickHandler {
public:
    /// Shows the text (with no tags read), and a blinking caret "|" after it while focused.
    Ref<Label> textLabel;
    /// Shown while the text is empty.
    Ref<Label> placeholder;
    int characterLimit = 0;  ///< 0 for none
    ContentType contentType = ContentType::Standard;
    Binding onChangedBinding, onSubmitBinding;
    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;

    static void Describe(engine::Type<TextInput>& t);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const;
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEvent& e) override;

    /// The input with the keyboard, if any.
    static TextInput* FocusedInput();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame(float dt) override;
    void Show();
    std::string Filter(const std::string& typed) const;

    std::string text_;
    float blink_ = 0;
    friend class WidgetSystem;
};

}  // namespace engine::widgets
