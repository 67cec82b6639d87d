/*
 * Turns presses and lifts on a button into sounds, and opens a configured page through a bound
 * operation. The sound components fall back to a component on their own object when their
 * reference is not set.
 */
#include "ui/button_aids.h"

#include "core/sound_manager.h"
#include "engine/core/config.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "platform/url_opener.h"

void TwiceScript::Describe(engine::Type<TwiceScript>& t) {
    t.Field("audio", &TwiceScript::audio);
    t.Field("sound", &TwiceScript::sound);
    t.Field("sound2", &TwiceScript::sound2);
    t.Field("numero", &TwiceScript::numero);
}

void TwiceScript::OnPointerDown(const engine::widgets::PointerEvent&) {
    engine::AudioSource* source = audio ? audio.Get() : object().Get<engine::AudioSource>();
    const bool first = numero == 1;
    // 1 plays `sound` and stores -1; any other value plays `sound2` and stores 1. The flip comes
    // before the null checks, so a press with no source or clip still uses its turn.
    numero = first ? -1 : 1;
    if (source && (first ? sound : sound2)) source->PlayOneShot(first ? sound : sound2);
}

void AssignClickSoundToButton::Describe(engine::Type<AssignClickSoundToButton>& t) {
    t.Field("btn", &AssignClickSoundToButton::btn);
}

void AssignClickSoundToButton::OnCreate() {
    if (!btn) btn = object().Get<engine::widgets::Selectable>();
    if (!btn) engine::Warn("There is no Button on {}", object().Name());
}

void AssignClickSoundToButton::OnPointerUp(const engine::widgets::PointerEvent&) {
    // Tested at the lift, so a control disabled during the press stays silent.
    if (btn && btn->interactable && SoundManager::instance) SoundManager::instance->PlayClick();
}

void OpenFacebookPage::Describe(engine::Type<OpenFacebookPage>& t) { t.Operation("Open", &OpenFacebookPage::Open); }

void OpenFacebookPage::OnCreate() {
    if (!engine::Config::Has(kSetting)) object().SetActive(false);
}

void OpenFacebookPage::Open() { platform::UrlOpener::OpenSetting(kSetting); }
