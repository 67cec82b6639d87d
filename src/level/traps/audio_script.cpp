#include "level/traps/audio_script.h"

#include "core/sound_manager.h"
#include "engine/scene/codec.h"
#include "engine/scene/object.h"

void AudioScript::Describe(engine::Type<AudioScript>& t) {
    t.Field("sound", &AudioScript::sound);
    t.Field("tagTohit", &AudioScript::tagTohit);
    t.Operation("VictorySound", &AudioScript::VictorySound);
}

void AudioScript::VictorySound() {
    if (SoundManager::instance) SoundManager::instance->PlaySingle(sound, true);
}

void AudioScript::OnCollisionEnter(const engine::Collision& c) {
    if (c.collider->object().CompareTag(tagTohit)) VictorySound();
}

void AudioScript::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag(tagTohit)) VictorySound();
}
