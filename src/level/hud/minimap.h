#pragma once
// Level furniture that follows the run: the minimap strip with the knight's icon, checkpoint signs and
// tombs; the jump meter's needle; the graveyard of tombs where the knight died.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class PlayerScript;
namespace Torvane::Inputs {
class PlayerInput;
}

class MinimapControl : public engine::Component {
public:
    engine::Ref<engine::widgets::Image> knight;
    engine::Ref<engine::Animator> knightAnim;
    engine::Ref<engine::widgets::Image> progress;
    engine::Ref<engine::widgets::Image> finishMap;
    engine::Ref<engine::Object> CheckpointSignsParent;
    engine::Ref<engine::Object> MinimapGraveyard;
    /// What a new sign or tomb icon is made from when every prepared one is in use.
    engine::Template signTemplate, tombTemplate;
    engine::Ref<PlayerScript> player;
    float startXPos = 0, finishXPos = 0, ratio = 0;

    /// The checkpoint signs, in the checkpoint manager's order.
    const std::vector<engine::Ref<engine::widgets::Image>>& Checkpoints() const { return checkpoints_; }
    const std::vector<engine::Ref<engine::widgets::Image>>& Tombs() const { return tombs_; }
    const std::vector<engine::Ref<engine::widgets::Image>>& ActionMap() const { return actionMap_; }
    float PlayerXPosition() const;

    void PlaceMinimapTomb();
    void PlaceMinimapCheck();
    void ResetMap();
    void AnimateTombsPlacement(float interval);

    static void Describe(engine::Type<MinimapControl>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;

    std::vector<engine::Ref<engine::widgets::Image>> checkpoints_;

private:
    engine::Routine TombsIn(float interval);
    std::vector<engine::Ref<engine::widgets::Image>> tombs_, actionMap_;
    size_t signsPlaced_ = 0;
};

class JumpHeightMeter : public engine::Component {
public:
    engine::Ref<Torvane::Inputs::PlayerInput> playerInput;
    engine::Ref<PlayerScript> playerScript;
    engine::Ref<engine::Object> playerTrans;
    engine::Ref<engine::Object> meter;
    engine::Ref<engine::Object> back;
    float jumpHeight = 2.749855f;
    float minAngle = 45, maxAngle = 135;
    float initHeight = 0;
    bool isOnJump = false;

    /// The needle's angle for a height above the jump's start: maxAngle at 0, minAngle at a full jump.
    float AngleFor(float y) const;
    void InvertBack(int factor);

    static void Describe(engine::Type<JumpHeightMeter>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
};

class Graveyard : public engine::Component {
public:
    /// What a new tomb is made from when every prepared one lies in the level.
    engine::Template tombTemplate;

    const std::vector<engine::Ref<engine::Object>>& Tombs() const { return tombs_; }
    void PlaceTomb(glm::vec3 position);
    void ResetGraveyard();

    static void Describe(engine::Type<Graveyard>& t);

protected:
    void OnFirstRun() override;

private:
    std::vector<engine::Ref<engine::Object>> tombs_;
};

class TombScript : public engine::Component {
public:
    engine::Ref<engine::RigidBody> TombRigidbody;
    int32_t TombIndex = 0;

    void RemoveTomb(float time, int tombIndex);
    /// For bindings: the same with no index.
    void RemoveTombAfter(float time) { RemoveTomb(time, 0); }

    static void Describe(engine::Type<TombScript>& t);

protected:
    void OnFirstRun() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine RemoveLater(float time);
};
