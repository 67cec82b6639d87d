#pragma once
// The character models' own parts: the armour that the Black Knight loses hit by hit and the Iron
// Jester's broken plate; a placer that shows one prepared model where the knight carries them all; and
// a mesh turned inside out once.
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
