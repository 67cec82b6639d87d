/*
 * Plays one of two reactions on a padlock and leaves the choice between them to the caller, since
 * no stars are counted here. Shake leads through a delayed notice, and a second delay after OK, to
 * the hub's ExitWorld. Open hands over to the DissolveOnClick found from son upwards and saves the
 * padlock's key, which OnCreate reads to hide it.
 */
#include "menus/map/cadeado_script.h"

#include "core/extension_methods.h"
#include "core/player_prefs.h"
#include "core/sound_manager.h"
#include "menus/map/dissolve.h"
#include "menus/map/world_move.h"
#include "ui/pop_up.h"

namespace {
constexpr float kNoticeDelay = 1.0f;  ///< game seconds from the shake to the notice
constexpr float kLeaveDelay = 0.2f;   ///< game seconds from OK to leaving the castle
}  // namespace

void CadeadoScript::Describe(engine::Type<CadeadoScript>& t) {
    t.Field("index", &CadeadoScript::index)
        .Field("son", &CadeadoScript::son)
        .Field("anim", &CadeadoScript::anim)
        .Field("shake", &CadeadoScript::shake)
        .Field("open", &CadeadoScript::open)
        .Field("wm", &CadeadoScript::wm)
        .Field("shakeShoud", &CadeadoScript::shakeShoud)
        .Field("openSound", &CadeadoScript::openSound)
        .Operation("Shake", &CadeadoScript::Shake)
        .Operation("Open", &CadeadoScript::Open);
}

void CadeadoScript::OnCreate() {
    if (Ledgerwick::PlayerPrefs::GetInt(Key()) == 1) object().SetActive(false);
}

void CadeadoScript::Shake() {
    if (anim) {
        // Stopping first lets a repeated shake start again from its beginning.
        anim->Stop();
        anim->Play(shake);
    }
    if (SoundManager::instance && shakeShoud) SoundManager::instance->PlaySingle(shakeShoud, true);
    ExtensionMethods::Invoke(
        *this, [this] { Notice(); }, kNoticeDelay);
}

void CadeadoScript::Notice() {
    // The notice can outlive the padlock, so the button holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<CadeadoScript> self = this;
    PopUp::Display("Coming Soon!", "We are totally not playing the game and working on an update!",
                   {PopUp::OkButton([self] {
                        if (!self) return;
                        ExtensionMethods::Invoke(
                            *self,
                            [self] {
                                WorldMove* hub = self->wm ? self->wm.Get() : WorldMove::Existing();
                                if (hub) hub->ExitWorld();
                            },
                            kLeaveDelay);
                    }),
                    PopUp::EmptyButton()});
}

void CadeadoScript::Open() {
    if (anim) {
        anim->Stop();
        anim->Play(open);
    }
    engine::Object* from = son ? son.Get() : &object();
    if (auto* d = from->GetInParent<DissolveOnClick>()) d->Dissolve();
    // Saved as the dissolve starts, not when it ends, so leaving the map halfway still counts as
    // opened.
    Ledgerwick::PlayerPrefs::SetInt(Key(), 1);
    if (SoundManager::instance && openSound) SoundManager::instance->PlaySingle(openSound, true);
}
