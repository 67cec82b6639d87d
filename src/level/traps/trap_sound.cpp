/*
 * Waits in a routine for the hub, takes one clip from its list by index, and from then on plays it
 * when a collider tagged "sword" enters the zone.
 */
#include "level/traps/trap_sound.h"

#include "core/settings.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"
#include "level/hub/ingame_manager.h"
#include "level/traps/trap_sounds.h"

namespace {
constexpr float kLookAgain = 0.5f;  // game seconds between looks for the hub
}

void TrapSound::Describe(engine::Type<TrapSound>& t) {
    t.Field("audioPlayer", &TrapSound::audioPlayer);
    t.Field("usedClip", &TrapSound::usedClip);
}

void TrapSound::OnCreate() {
    if (!audioPlayer) audioPlayer = object().Get<engine::AudioSource>();
}

void TrapSound::OnFirstRun() { StartRoutine(ResolveClip()); }

// Polls because the hub may not exist yet at the first run. The list is looked up once: if the hub
// has none at that moment, the routine ends and clip stays unset.
engine::Routine TrapSound::ResolveClip() {
    while (!IngameManager::Instance()) co_await engine::GameSeconds(kLookAgain);
    IngameManager& hub = *IngameManager::Instance();
    if (hub.TrapSoundsManager && hub.TrapSoundsManager->TrapSoundsList)
        clip = hub.TrapSoundsManager->TrapSoundsList->GetAt(usedClip);
}

void TrapSound::OnTriggerEnter(engine::Collider& other) {
    if (!other.object().CompareTag("sword") || Settings::SFXOff() || !clip || !audioPlayer) return;
    audioPlayer->PlayOneShot(clip);
}
