#pragma once
// The level's trap clips, one list per level on the hub's object; each trap zone plays one of them
// when a hazard passes through it.
#include "core/sound_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class TrapSounds : public engine::Component {
public:
    std::shared_ptr<SoundDatabase> TrapSoundsList;

    static void Describe(engine::Type<TrapSounds>& t);
};
