#pragma once
// The character models' own parts: the armour that the Black Knight loses hit by hit and the Iron
// Jester's broken plate, which fly off and tumble to the ground; a placer that shows one prepared model where the
// knight carries them all; and a mesh turned inside out once.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class PlayerScript;

class LimbManager : public engine::Component {
public:
    enum class type { BlackKnight = 0, IronJester = 1, None = 2 };

    type knightType = type::None;
    std::vector<engine::Ref<engine::Object>> Limbs;
    int limbCount = 1;
    engine::Ref<engine::Animator> anim;

    void BKLimbDeduction();
    void IJLimbDeduction();
    void LimbReset();

    static void Describe(engine::Type<LimbManager>& t);

protected:
    void OnFirstRun() override;
};

/// A piece of armour knocked off: a copy of the part as it was drawn at the blow, thrown up and back,
/// spinning, until it lies on the ground below; it shrinks away and is gone after `lifetime`.
class LostPart : public engine::Component {
public:
    glm::vec3 velocity{0};     ///< units per second of game time
    glm::vec3 spin{0};         ///< degrees per second of game time about its own axes
    float floorY = -1e9f;      ///< where it comes to rest: the ground found under it when it was made
    float lifetime = 1.4f;     ///< game seconds
    float shrinkTime = 0.35f;  ///< the last game seconds of its life, in which it shrinks to nothing

    static void Describe(engine::Type<LostPart>& t);
    /// Throws off a copy of a part drawn by a skinned renderer on `part`; the part itself is left alone.
    static void Shed(engine::Object& part, glm::vec3 away);

protected:
    void OnFrame(float dt) override;

private:
    float age_ = 0;
    glm::vec3 scale_{1};
    bool resting_ = false;
};

class KnightPicker : public engine::Component {
public:
    engine::Ref<engine::Object> StartPos;
    engine::Ref<PlayerScript> player;

    static void Describe(engine::Type<KnightPicker>& t);

protected:
    void OnCreate() override;
};

class FlipNormals : public engine::Component {
public:
    static void Describe(engine::Type<FlipNormals>&) {}

protected:
    void OnFirstRun() override;
};
