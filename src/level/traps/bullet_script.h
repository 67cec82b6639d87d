#pragma once
// A turret's bullet: it lives lifeSpam seconds of game time, and vanishes on touching the knight. It
// hurts him only when its collider is tagged "sword".
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class BulletScript : public engine::Component {
public:
    float lifeSpam = 2;  ///< game seconds
    float timer = 0;

    static void Describe(engine::Type<BulletScript>& t);
    /// Hides the bullet and starts its age again.
    void Deactivate();

protected:
    void OnFrame(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
