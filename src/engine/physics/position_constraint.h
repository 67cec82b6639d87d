#pragma once
// Keeps an object at the weighted position of its sources plus an offset, on the chosen axes, after
// animation has run in each frame.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {

struct ConstraintSource {
    Ref<Object> sourceTransform;
    float weight = 1;
    static void Describe(engine::Type<ConstraintSource>& t);
};

class PositionConstraint : public Component {
public:
    bool constraintActive = true;
    /// 0 leaves the object at `translationAtRest`, 1 puts it fully on the sources.
    float weight = 1;
    glm::vec3 translationOffset{0};
    /// Where a constrained axis rests when the weight is 0 (in the parent's space).
    glm::vec3 translationAtRest{0};
    /// The axes that the constraint drives; the others keep what the object has.
    bool freezeX = true, freezeY = true, freezeZ = true;
    std::vector<ConstraintSource> sources;

    int SourceCount() const { return static_cast<int>(sources.size()); }
    void AddSource(ConstraintSource s) { sources.push_back(std::move(s)); }
    /// Replaces source `index`, adding it when it is one past the end.
    void SetSource(int index, ConstraintSource s);
    /// Applies the constraint now (it also runs by itself after each frame's animation).
    void Apply();

    static void Describe(engine::Type<PositionConstraint>& t);

private:
    void OnAfterFrame(float dt) override { Apply(); }
};

}  // namespace engine
