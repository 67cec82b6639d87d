/*
 * Plays a clip through the shared SoundManager when a collision or trigger involves the chosen
 * tag, or on a direct call. Flat sounds go to PlaySingle, spatial ones to the hub's effects source
 * with a gain taken from distance.
 */
#include "level/traps/audio_script.h"

#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

void AudioScript::Describe(engine::Type<AudioScript>& t) {
    t.Field("sound", &AudioScript::sound);
    t.Field("tagTohit", &AudioScript::tagTohit);
    t.Field("spatial", &AudioScript::spatial);
    t.Field("minDistance", &AudioScript::minDistance);
    t.Field("maxDistance", &AudioScript::maxDistance);
    t.Operation("VictorySound", &AudioScript::VictorySound);
}

void AudioScript::VictorySound() {
    SoundManager* hub = SoundManager::instance.Get();
    if (!hub) return;
    if (!spatial) {
        hub->PlaySingle(sound, true);
        return;
    }
    // Measured once, when the sound starts; later movement does not change its volume.
    const float gain = engine::AudioListener::DistanceGain(transform().Position(), minDistance, maxDistance);
    engine::AudioSource* sfx = hub->sfxSource.Get();
    if (gain <= 0 || !sfx || !sound) return;
    // The source is shared, so this pitch remains set on it after the call.
    sfx->pitch = engine::Random::Range(hub->lowPitchRange, hub->highPitchRange);
    sfx->PlayOneShot(sound, gain);
}

void AudioScript::OnCollisionEnter(const engine::Collision& c) {
    if (c.collider->object().CompareTag(tagTohit)) VictorySound();
}

void AudioScript::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag(tagTohit)) VictorySound();
}
