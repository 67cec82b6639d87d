#pragma once
// Level furniture that follows the run: the minimap strip with the knight's icon, checkpoint signs and
// tombs; the jump meter's needle; the graveyard of tombs where the knight died.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class MinimapControl : public engine::Component {
public:
    engine::Ref<engine::Animator> knightAnim;
    engine::Ref<engine::widgets::Image> finishMap;
    engine::Ref<engine::Object> MinimapGraveyard;

    /// The checkpoint signs, in the checkpoint manager's order.
    const std::vector<engine::Ref<engine::widgets::Image>>& Checkpoints() const { return checkpoints_; }

    void PlaceMinimapTomb();
    void ResetMap();

    static void Describe(engine::Type<MinimapControl>& t);

protected:
    std::vector<engine::Ref<engine::widgets::Image>> checkpoints_;
};

class Graveyard : public engine::Component {
public:
    void PlaceTomb(glm::vec3 position);
    void ResetGraveyard();

    static void Describe(engine::Type<Graveyard>& t);
};
