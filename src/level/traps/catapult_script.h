#pragma once
// A catapult. Its launch is animation data: the clip on its own object swings the arm.
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class CatapultScript : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;  ///< its own object's, taken at the first run

    static void Describe(engine::Type<CatapultScript>&) {}

protected:
    void OnFirstRun() override { anim = object().Get<engine::Animation>(); }
};
