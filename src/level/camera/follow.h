#pragma once
// Keeps an object on a target along the chosen axes, after every frame (the weather follows the knight).
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class Follow : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool XAxis = true, YAxis = true, ZAxis = true;
    /// Added on every axis; on an axis that does not follow it is added again every frame, a drift.
    glm::vec3 offset{0};

    /// Sets the target and enables the component.
    void SetTarget(engine::Object* t);
    void SetOffset(glm::vec3 v) { offset = v; }

    static void Describe(engine::Type<Follow>& t);

protected:
    void OnFirstRun() override;
    void OnAfterFrame(float dt) override;
};
