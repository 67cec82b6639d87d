/*
 * Ages a bullet each frame and hides it, without destroying it, when its time is up or it touches
 * the player.
 */
#include "level/traps/bullet_script.h"

#include "engine/scene/codec.h"
#include "engine/scene/object.h"

void BulletScript::Describe(engine::Type<BulletScript>& t) {
    t.Field("lifeSpam", &BulletScript::lifeSpam);
    t.Operation("Deactivate", &BulletScript::Deactivate);
}

void BulletScript::Deactivate() {
    // A bullet shown again must start at age 0, or its next frame would hide it.
    timer = 0;
    object().SetActive(false);
}

void BulletScript::OnFrame(float dt) {
    timer += dt;
    if (timer >= lifeSpam) Deactivate();
}

void BulletScript::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag("Player")) Deactivate();
}
