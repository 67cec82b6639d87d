#pragma once
// The world map's touch: a horizontal swipe turns the ring of screens, pages a world's chapters or
// steps the stage window; a tap near the left or right edge does the same; a tap on a tagged 3D thing
// enters a world or makes it act.
//
// It also owns the map's global input block. Windows and panels over the map raise it while open; a
// release takes effect 0.1 s of game time later, and raising it again in between cancels the release.
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class StageInfoScript;

class MenuInput : public engine::Component {
public:
    static constexpr double kReleaseDelay = 0.1;  ///< game seconds

    static bool StopAllInteraction();
    /// Also sets the hub's own block; a release lands on both 0.1 s later.
    static void SetStopAllInteraction(bool value);
    /// Sets the block (and the hub's) to the value 0.1 s of game time from now, raising nothing; a
    /// later request replaces it.
    static void WaitToChangeInteraction(bool value = false);
    /// Raised at once with the requested value, before a release takes effect.
    static inline engine::Event<bool> OnStopInteractons;

    /// Pixels of horizontal travel that make a swipe.
    float minSwipeDistance = 60;
    /// Longest touch, in game seconds, that can be a swipe.
    float maxSwipeTime = 0.5f;
    float swipeTime = 0;
    glm::vec2 swipeInitialPosition{0};
    engine::Ref<StageInfoScript> stageInfo;

    void StopInteraction(bool _interaction) { SetStopAllInteraction(_interaction); }
    void SwipeLeft();
    void SwipeRight();
    /// A tap at a screen point (pixels from the bottom left).
    void Click(glm::vec2 _pos);

    static void Describe(engine::Type<MenuInput>& t);

protected:
    void OnEnable() override;
    void OnFrame(float dt) override;
    void OnDisable() override;

private:
    StageInfoScript* Window() const;
    bool StageWindowOpen() const;
    static void Land();

    /// The first finger went down while the map listened: its lift may act.
    bool tracking_ = false;
    /// It went down on an interface element, so its lift is no tap on the map.
    bool beganOverInterface_ = false;

    static inline bool blocked_ = false;
    static inline bool releasePending_ = false;
    static inline bool pendingValue_ = false;
    static inline double releaseAt_ = 0;
};
