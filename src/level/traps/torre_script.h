#pragma once
// A turret: its head turns toward the knight and fires the bullets of its pool in turn, one every
// shootDelay seconds of game time. The pool wraps, so a long-lived bullet is taken back while it flies.
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class TorreScript : public engine::Component {
public:
    /// Which of the knight's coordinates the head aims at; the others are taken as 0 (world points).
    enum class Axis { XYZ = 0, X = 1, XZ = 2, Y = 3 };

    Axis workingAxis = Axis::XYZ;
    float shootDelay = 1;  ///< game seconds between shots
    /// Bullet speed per unit of muzzle offset: the velocity is (muzzle − turret) × multiplier, not normalised.
    float multiplier = 1;
    engine::Ref<engine::Object> muzzle;
    std::vector<engine::Ref<engine::Object>> bullet;
    engine::Ref<engine::Animation> anim;  ///< played at each shot, when set

    // ---- Run state ----
    engine::Ref<engine::Object> target;
    int bulletIndex = 0;
    float timer = 0;

    static void Describe(engine::Type<TorreScript>& t);

    /// The world point the head looks at for a knight at `p`.
    static glm::vec3 AimPoint(Axis axis, glm::vec3 p);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;

private:
    void Aim();
    void Shoot(float dt);
};
