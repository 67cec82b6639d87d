#pragma once
// The knight's footsteps: one random clip at most every StepSoundDelay game seconds; a stop or a
// landing unblocks one at once.
#include <memory>

#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class Steps : public engine::Component {
public:
    std::shared_ptr<SoundDatabase> StepSounds;
    float StepSoundDelay = 1;  ///< game seconds between two footsteps
    bool canPlayStep = true;
    engine::Ref<engine::AudioSource> sfxSource;
    // Two more sets that no operation plays, kept with the character's content.
    std::shared_ptr<SoundDatabase> StepPoingSounds, StepSquakSounds;

    void PlayStepSound();

    static void Describe(engine::Type<Steps>& t);

protected:
    void OnFirstRun() override;
};
