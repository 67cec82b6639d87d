#include "level/register.h"

#include "engine/animation/state_behaviour.h"
#include "engine/scene/codec.h"
#include "engine/scene/type.h"
#include "level/traps/audio_script.h"
#include "level/traps/axis_lock.h"
#include "level/traps/bomb_script.h"
#include "level/traps/bullet_script.h"
#include "level/traps/catapult_script.h"
#include "level/traps/particle_destroyer.h"
#include "level/traps/player_parent_controller.h"
#include "level/traps/random_sprite.h"
#include "level/traps/reset_animation_sequence_behaviour.h"
#include "level/traps/rotate.h"
#include "level/traps/rotate_esteira_offset.h"
#include "level/traps/rotation_fitter.h"
#include "level/traps/sword_rotation.h"
#include "level/traps/torre_script.h"
#include "level/traps/trap_phase.h"
#include "level/traps/trap_sound.h"
#include "level/traps/trap_sounds.h"

namespace level {

void RegisterLevelTypes() {
    auto& r = engine::TypeRegistry::Get();

    // Traps and level props
    r.Enum<TorreScript::Axis>("TorreScript.Axis", {{"XYZ", 0}, {"X", 1}, {"XZ", 2}, {"Y", 3}});
    r.Component<TorreScript>("TorreScript");
    r.Component<BulletScript>("BulletScript");
    r.Component<BombScript>("BombScript");
    r.Component<SwordRotation>("SwordRotation");
    r.Component<AxisLock>("AxisLock");
    r.Component<CatapultScript>("CatapultScript");
    r.Component<TrapSounds>("TrapSounds");
    r.Component<TrapSound>("TrapSound");
    r.Component<AudioScript>("AudioScript");
    r.Component<PlayerParentController>("PlayerParentController");
    r.Component<MakeParent>("MakeParent");
    r.Component<Rotate>("Rotate");
    r.Component<RotateEsteiraOffset>("RotateEsteiraOffset");
    r.Component<RandomSprite>("RandomSprite");
    r.Component<ParticleDestroyer>("ParticleDestroyer");
    r.Component<RotationFitter>("RotationFitter");
    r.Component<TrapPhase>("TrapPhase");
    engine::RegisterStateBehaviour<ResetAnimationSequenceBehaviour>("ResetAnimationSequenceBehaviour");
}

}  // namespace level
