#pragma once
// Carrying platforms. One carrier per level (PlayerParentController) follows the platform that the
// knight stands on, with him as its child; each platform's trigger (MakeParent) starts and ends the
// ride. Leaving a platform, and every reset of the knight, turns him back to face +x (90 degrees
// about y).
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class PlayerParentController : public engine::Component {
public:
    /// The carrier of the level; a destroyed one reads as none.
    static PlayerParentController* Instance() { return s_instance.Get(); }

    engine::Ref<engine::Object> player;  ///< the knight's object
    engine::Ref<engine::PositionConstraint> constraint;
    engine::ConstraintSource source;  ///< the platform followed (weight 1)

    static void Describe(engine::Type<PlayerParentController>& t);

    /// The knight rides `platform` from now on.
    void SetParenting(engine::Object& platform);
    /// The ride ends: the knight stands free, facing +x.
    void RemoveParenting();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerParentController> s_instance;
    engine::Event<>::Id resetListener_ = 0;
};

/// The trigger of a carrying platform.
class MakeParent : public engine::Component {
public:
    static void Describe(engine::Type<MakeParent>&) {}

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
