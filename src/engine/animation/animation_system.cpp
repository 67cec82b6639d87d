/*
 * Passes the scaled game step and the unscaled step to the animation players.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/players.h"

namespace engine {

void AnimationSystem::Animate(float dt) { animation::AdvancePlayers(dt, Time::UnscaledDeltaTime()); }

}  // namespace engine
