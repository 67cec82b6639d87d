/*
 * Plays the knight's footsteps through a gate: PlayStepSound closes canPlayStep, plays a random
 * clip, and a delayed callback opens the gate again.
 */
#include "level/knight/steps.h"

#include "core/extension_methods.h"

void Steps::Describe(engine::Type<Steps>& t) {
    t.Field("StepSounds", &Steps::StepSounds)
        .Field("StepSoundDelay", &Steps::StepSoundDelay)
        .Field("StepPoingSounds", &Steps::StepPoingSounds)
        .Field("StepSquakSounds", &Steps::StepSquakSounds)
        .Operation("PlayStepSound", &Steps::PlayStepSound);
}

void Steps::OnFirstRun() {
    if (SoundManager* sound = SoundManager::instance.Get()) sfxSource = sound->sfxSource;
}

void Steps::PlayStepSound() {
    if (!canPlayStep) return;
    canPlayStep = false;
    if (auto* source = sfxSource.Get(); source && StepSounds && StepSounds->Length() > 0)
        source->PlayOneShot(StepSounds->GetRandom());
    // Scheduled even when no clip could play; without it the closed gate would hold back the later
    // steps.
    ExtensionMethods::Invoke(
        *this, [this] { canPlayStep = true; }, StepSoundDelay);
}
