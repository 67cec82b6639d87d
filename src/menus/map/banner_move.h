#pragma once
// The two castle banners: once the map has stood still on the World screen for a while they stand at
// the shown castle and unfold; they fold whenever the camera moves, the screen changes or a world
// opens, and unfold again after the same stillness.
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;

class BannerMove : public engine::Component {
public:
    enum class bannerState : int32_t { closed = 0, open = 1 };

    /// Written by the hub: true while its camera travels on the World screen.
    static inline bool playerIsMoving = false;

    engine::Ref<engine::Object> bannerL, bannerR;
    engine::Ref<engine::Animator> animBannerL, animBannerR;
    bannerState state = bannerState::closed;
    engine::Ref<WorldMove> wm;
    /// Seconds of physics time the map has stood still; the hub resets it inside a world.
    float timer = 0;
    float timeToOpen = 3;
    bool canOpen = false;

    static void Describe(engine::Type<BannerMove>& t);

protected:
    void OnFirstRun() override;
    void OnPhysicsStep(float step) override;
};
