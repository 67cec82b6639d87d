/*
 * Pulls an object towards the weighted average position of other objects. Apply averages the
 * sources in world space, brings the rest point into the same space, blends the two by weight and
 * writes back the axes whose freeze flag is set. The Describe functions bind the fields to their
 * names.
 */
#include "engine/physics/position_constraint.h"

#include "engine/scene/codec.h"
#include "engine/scene/object.h"

namespace engine {

void ConstraintSource::Describe(engine::Type<ConstraintSource>& t) {
    t.Field("sourceTransform", &ConstraintSource::sourceTransform);
    t.Field("weight", &ConstraintSource::weight);
}

void PositionConstraint::SetSource(int index, ConstraintSource s) {
    // An index equal to the count passes and appends; a negative one, or one that would leave a
    // gap, is ignored silently.
    if (index < 0 || index > SourceCount()) return;
    if (index == SourceCount())
        sources.push_back(std::move(s));
    else
        sources[index] = std::move(s);
}

void PositionConstraint::Apply() {
    if (!constraintActive || !IsActiveAndEnabled()) return;
    glm::vec3 sum(0);
    float total = 0;
    for (const ConstraintSource& s : sources) {
        Object* o = s.sourceTransform.Get();
        // Skipped sources add nothing to the total either, so the remaining weights still average
        // correctly.
        if (!o || s.weight <= 0) continue;
        sum += o->transform().Position() * s.weight;
        total += s.weight;
    }
    // With no usable source the object stays where it is, and the division below cannot be by
    // zero.
    if (total <= 0) return;
    Transform& t = transform();
    const Transform* parent = t.Parent();
    const glm::vec3 rest = parent ? parent->TransformPoint(translationAtRest) : translationAtRest;
    // Sources at x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 = 7.5 before the offset.
    const glm::vec3 goal = glm::mix(rest, sum / total + translationOffset, weight);
    glm::vec3 p = t.Position();
    if (freezeX) p.x = goal.x;
    if (freezeY) p.y = goal.y;
    if (freezeZ) p.z = goal.z;
    if (p != t.Position()) t.SetPosition(p);
}

void PositionConstraint::Describe(engine::Type<PositionConstraint>& t) {
    t.Field("constraintActive", &PositionConstraint::constraintActive);
    t.Field("weight", &PositionConstraint::weight);
    t.Field("translationOffset", &PositionConstraint::translationOffset);
    t.Field("translationAtRest", &PositionConstraint::translationAtRest);
    t.Field("freezeX", &PositionConstraint::freezeX);
    t.Field("freezeY", &PositionConstraint::freezeY);
    t.Field("freezeZ", &PositionConstraint::freezeZ);
    t.Field("sources", &PositionConstraint::sources);
}

}  // namespace engine
