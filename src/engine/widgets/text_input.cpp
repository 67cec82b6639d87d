/*
 * Edits a line of text from the keyboard while it holds the focus, which one shared reference
 * grants to a single input at a time. Each focused frame builds a new string from the key presses
 * and hands it to SetText, which limits, stores, displays and announces it.
 */
#include "engine/widgets/text_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace engine::widgets {
namespace {
Ref<TextInput>& FocusRef() {
    static Ref<TextInput> focused;
    return focused;
}
}  // namespace

void TextInput::Describe(engine::Type<TextInput>& t) {
    t.Base<Selectable>();
    t.Field("textLabel", &TextInput::textLabel);
    t.Field("placeholder", &TextInput::placeholder);
    t.Field("characterLimit", &TextInput::characterLimit);
    t.Field("contentType", &TextInput::contentType);
    // Writes the stored text directly, without the change callbacks; OnCreate then displays it.
    t.Custom("text", [](TextInput& in, const YAML::Node& n, LoadContext& ctx) { ReadValue(n, in.text_, ctx); });
    t.Field("onChanged", &TextInput::onChangedBinding);
    t.Field("onSubmit", &TextInput::onSubmitBinding);
    t.Operation("SetText", &TextInput::SetText);
    t.Operation("Focus", &TextInput::Focus);
}

TextInput* TextInput::FocusedInput() { return FocusRef().Get(); }
bool TextInput::Focused() const { return FocusRef().Get() == this; }

void TextInput::Focus() {
    if (!IsInteractable()) return;
    FocusRef() = this;
    // Restarts the blink so the caret is visible at once.
    blink_ = 0;
}

void TextInput::Blur() {
    // Leaves the focus alone when another input holds it.
    if (Focused()) FocusRef().Reset();
}

void TextInput::SetText(std::string text) {
    if (characterLimit > 0) {
        std::u32string u = DecodeUtf8(text);
        // The limit counts code points, not bytes: with a limit of 2, "éab" becomes "éa", which is
        // three bytes.
        if (int(u.size()) > characterLimit) {
            u.resize(size_t(characterLimit));
            text.clear();
            for (char32_t c : u) AppendUtf8(text, c);
        }
    }
    // Compared after shortening, so typing at the limit raises no change.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onChangedBinding.Invoke();
    onChanged.Raise(text_);
}

void TextInput::OnCreate() {
    Selectable::OnCreate();
    Show();
}

void TextInput::OnDisable() {
    Blur();
    Selectable::OnDisable();
}

void TextInput::OnPointerClick(const PointerEvent&) { Focus(); }

// Drops control characters and, for number types, whatever is not allowed: typed "12a.5" gives
// "125" as an integer and "12.5" as a decimal.
std::string TextInput::Filter(const std::string& typed) const {
    std::string out;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c < 0x20 || c == 0x7F) continue;
        if (contentType == ContentType::IntegerNumber && !(c >= U'0' && c <= U'9') && c != U'-') continue;
        if (contentType == ContentType::DecimalNumber && !(c >= U'0' && c <= U'9') && c != U'-' && c != U'.') continue;
        AppendUtf8(out, c);
    }
    return out;
}

void TextInput::OnFrame(float) {
    if (!Focused()) return;
    blink_ += Time::UnscaledDeltaTime();
    std::string next = text_;
    if (Input::GetKeyDown(Key::Backspace) && !next.empty()) {
        // Remove one whole UTF-8 character.
        size_t cut = next.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
        // In "aé" the last byte is a continuation byte, so cut steps back from 2 to 1 and both
        // bytes of the é go.
        next.erase(cut);
    }
    if (!Input::TypedText().empty()) next += Filter(Input::TypedText());
    // Runs before the Return check, so a submit includes what was typed in the same frame.
    if (next != text_) SetText(std::move(next));
    if (Input::GetKeyDown(Key::Return)) {
        // Focus is released before the callbacks, so a handler may focus this input again and have
        // it last.
        Blur();
        onSubmitBinding.Invoke();
        onSubmit.Raise(text_);
    }
    Show();
}

void TextInput::Show() {
    if (Label* l = textLabel.Get()) {
        // Typed tags must appear as plain characters rather than style the label.
        l->richText = false;
        // The caret blinks at 2 Hz after the last character.
        const bool caret = Focused() && std::fmod(blink_, 1.0f) < 0.5f;
        l->SetText(caret ? text_ + "|" : text_);
    }
    // The hint gives way as soon as the input is focused, even while it is still empty.
    if (Label* p = placeholder.Get()) p->SetEnabled(text_.empty() && !Focused());
}

}  // namespace engine::widgets
