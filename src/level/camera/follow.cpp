/*
 * Moves the object once after each frame, taking the chosen axes from the target and the others
 * from its own position, and leaves it in place when there is no target.
 */
#include "level/camera/follow.h"

#include "engine/core/log.h"

void Follow::Describe(engine::Type<Follow>& t) {
    t.Field("target", &Follow::target);
    t.Field("XAxis", &Follow::XAxis);
    t.Field("YAxis", &Follow::YAxis);
    t.Field("ZAxis", &Follow::ZAxis);
    t.Field("offset", &Follow::offset);
}

void Follow::SetTarget(engine::Object* t) {
    target = t;
    SetEnabled(true);
}

void Follow::OnFirstRun() {
    if (target) return;
    engine::Warn("Target not setted");
    // Off until SetTarget supplies a target and enables it again.
    SetEnabled(false);
}

void Follow::OnAfterFrame(float) {
    engine::Object* t = target.Get();
    if (!t) return;
    const glm::vec3 own = transform().Position();
    const glm::vec3 aim = t->transform().Position();
    transform().SetPosition(
        {(XAxis ? aim.x : own.x) + offset.x, (YAxis ? aim.y : own.y) + offset.y, (ZAxis ? aim.z : own.z) + offset.z});
}
