#pragma once
// A falling platform: it holds still until fallDelay seconds of game time after the knight first
// touched it (at once when the delay is 0), then drops; its first landing on ground or a hazard gives
// one bounce, the next freezes it. At every reset of the knight it is back where it hung, still.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class AxisLock : public engine::Component {
public:
    float fallDelay = 0;     ///< game seconds from the knight's touch to the fall
    float impulseForce = 0;  ///< upward impulse of the first bounce

    // ---- Run state ----
    engine::Ref<engine::RigidBody> rb;
    float timerForFall = 0;
    bool canFall = false;
    bool canStop = false;

    static void Describe(engine::Type<AxisLock>& t);

    /// Lets it drop: gravity on, no longer kinematic.
    void Fall();
    /// Back where it hung when the level started, held still, waiting for a touch.
    void PutBack();
    bool Fallen() const { return fallen_; }

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnDestroy() override;

private:
    void Hold();

    glm::vec3 homePosition_{0};
    glm::quat homeRotation_{1, 0, 0, 0};
    bool fallen_ = false;
    bool started_ = false;
    engine::Event<>::Id resetListener_ = 0;
};
