#pragma once
// Small aids that scenes put on buttons: a two-sound toggle, the interface click, and the maker's page.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_events.h"

/// Each press plays the next of two sounds on the object's source: `sound`, `sound2`, `sound`, ...
class TwiceScript : public engine::Component, public engine::widgets::PointerDownHandler {
public:
    engine::Ref<engine::AudioSource> audio;
    std::shared_ptr<engine::AudioClip> sound, sound2;
    int numero = 1;

    static void Describe(engine::Type<TwiceScript>& t);
    void OnPointerDown(const engine::widgets::PointerEvent& e) override;
};

/// The interface click when the finger lifts from an interactable control.
class AssignClickSoundToButton : public engine::Component, public engine::widgets::PointerUpHandler {
public:
    engine::Ref<engine::widgets::Selectable> btn;  ///< the object's own control when not set

    static void Describe(engine::Type<AssignClickSoundToButton>& t);
    void OnPointerUp(const engine::widgets::PointerEvent& e) override;

private:
    void OnCreate() override;
};

/// Opens the maker's social page (the `social_page_url` setting) in the platform's address opener. A
/// button that carries it hides itself while the setting is unset: it would open nothing.
class OpenFacebookPage : public engine::Component {
public:
    static constexpr const char* kSetting = "social_page_url";

    static void Describe(engine::Type<OpenFacebookPage>& t);
    void Open();

protected:
    void OnCreate() override;
};
