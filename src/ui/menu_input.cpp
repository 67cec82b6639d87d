/*
 * Turns the first touch on the map into a swipe, an edge tap or a ray pick. OnFrame follows the
 * finger from press to lift, then calls SwipeLeft, SwipeRight or Click. A separate block decides
 * whether the map listens: it closes at once but opens only after kReleaseDelay, when the next
 * StopAllInteraction call lands the pending value. The block is mirrored into the hub's
 * stopInteract, so change both together. An open stage window lets touches through despite the
 * block, and swipes then page its stages.
 */
#include "ui/menu_input.h"

#include <cmath>
#include <limits>

#include "core/interactable.h"
#include "core/sound_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/widgets/widget_system.h"
#include "menus/levels/guided_tour.h"
#include "menus/levels/stage_info_script.h"
#include "menus/map/world_move.h"
#include "ui/pop_up.h"

namespace {

/// Edge taps: the middle band of the height, the outer tenth of the width.
constexpr float kEdgeBandLow = 0.3f, kEdgeBandHigh = 0.7f, kEdgeWidth = 0.1f;

bool OverInterface(glm::vec2 pixel) {
    auto* widgets = engine::widgets::WidgetSystem::Current();
    return widgets && widgets->TopmostAt(pixel) != nullptr;
}

// Takes the first match in component order and skips one already being destroyed.
IInteractable* InteractableOn(engine::Object& o) {
    for (auto& c : o.Components())
        if (auto* i = dynamic_cast<IInteractable*>(c.get()); i && !c->IsDestroying()) return i;
    return nullptr;
}

}  // namespace

// ---- The block ----

void MenuInput::Land() {
    // No timer runs for this: the value lands on the first query at or after releaseAt_, measured
    // in game time.
    if (releasePending_ && engine::Time::GameTime() >= releaseAt_) {
        releasePending_ = false;
        blocked_ = pendingValue_;
        if (auto* hub = WorldMove::Existing()) hub->stopInteract = pendingValue_;
    }
}

bool MenuInput::StopAllInteraction() {
    Land();
    return blocked_;
}

void MenuInput::SetStopAllInteraction(bool value) {
    if (value) {
        blocked_ = true;
        // Drops a release still waiting; otherwise an earlier `false` would open the map during
        // the new block.
        releasePending_ = false;
        if (auto* hub = WorldMove::Existing()) hub->stopInteract = true;
    } else {
        WaitToChangeInteraction(false);
    }
    // For `false` this is raised at the request, while StopAllInteraction can still answer true
    // until the delay is over.
    if (OnStopInteractons.ListenerCount() > 0) OnStopInteractons.Raise(value);
}

// A further request replaces the pending value and restarts the delay.
void MenuInput::WaitToChangeInteraction(bool value) {
    releasePending_ = true;
    pendingValue_ = value;
    releaseAt_ = engine::Time::GameTime() + kReleaseDelay;
}

// ---- The touch ----

void MenuInput::Describe(engine::Type<MenuInput>& t) {
    t.Field("minSwipeDistance", &MenuInput::minSwipeDistance)
        .Field("maxSwipeTime", &MenuInput::maxSwipeTime)
        .Operation("StopInteraction", &MenuInput::StopInteraction)
        .Operation("SwipeLeft", &MenuInput::SwipeLeft)
        .Operation("SwipeRight", &MenuInput::SwipeRight);
}

void MenuInput::OnEnable() {
    blocked_ = false;
    releasePending_ = false;
    tracking_ = false;
}

void MenuInput::OnDisable() { OnStopInteractons.Clear(); }

StageInfoScript* MenuInput::Window() const { return stageInfo ? stageInfo.Get() : StageInfoScript::Instance(); }

bool MenuInput::StageWindowOpen() const {
    auto* w = Window();
    return w && w->IsOpen();
}

void MenuInput::OnFrame(float dt) {
    bool windowOpen = StageWindowOpen();
    // During a tour the first test ends the expression, so this line does not land a pending
    // release.
    if (GuidedTour::Touring() || (StopAllInteraction() && !windowOpen) || PopUp::IsOpen()) {
        // A finger that was down while the map was not listening never acts on it.
        tracking_ = false;
        return;
    }
    const auto& touches = engine::Input::Touches();
    if (touches.empty()) return;
    const engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            tracking_ = true;
            // Remembered for the lift: a press that began on a panel never becomes a map click,
            // though it may still become a swipe.
            beganOverInterface_ = OverInterface(touch.position);
            swipeInitialPosition = touch.position;
            swipeTime = 0;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Holding still counts too, so a drag with a long pause can run past maxSwipeTime and
            // end as a tap.
            swipeTime += dt;
            break;
        case engine::TouchPhase::Ended: {
            if (!tracking_) break;
            tracking_ = false;
            float dx = touch.position.x - swipeInitialPosition.x;
            // With a minimum of 100, a quick move from x = 500 to 380 gives dx = -120 and calls
            // SwipeRight. The same move made too slowly falls through to the tap branch.
            if (std::abs(dx) >= minSwipeDistance && swipeTime <= maxSwipeTime) {
                if (dx > 0)
                    SwipeLeft();
                else
                    SwipeRight();
                swipeTime = 0;
            } else if (!beganOverInterface_) {
                Click(touch.position);
            }
            break;
        }
        case engine::TouchPhase::Canceled:
            tracking_ = false;
            break;
    }
}

void MenuInput::SwipeLeft() {
    auto* hub = WorldMove::Existing();
    if (!hub) return;
    // The block is tested again because an open window lets OnFrame through, and because this is
    // also a bound operation that can be called directly. worldIndex is read after the move, so
    // the window gets the updated value.
    if (!StopAllInteraction()) hub->MoveIndex(false);
    if (StageWindowOpen()) hub->CallStageInfo(hub->worldIndex, -1);
}

void MenuInput::SwipeRight() {
    auto* hub = WorldMove::Existing();
    if (!hub) return;
    if (!StopAllInteraction()) hub->MoveIndex(true);
    if (StageWindowOpen()) hub->CallStageInfo(hub->worldIndex, 1);
}

void MenuInput::Click(glm::vec2 _pos) {
    // A window's buttons and panels take their own taps; the map behind them hears nothing.
    if (OverInterface(_pos)) return;
    float w = static_cast<float>(engine::render::Screen::Width());
    float h = static_cast<float>(engine::render::Screen::Height());
    // On a 1000 × 2000 screen the band lies between y = 600 and 1400, and taps beyond x = 900 or
    // before x = 100 act as swipes. They return before the ray is cast, so objects under those
    // edges can't be picked there.
    bool band = _pos.y > kEdgeBandLow * h && _pos.y < kEdgeBandHigh * h;
    if (band && _pos.x > (1 - kEdgeWidth) * w) {
        SwipeRight();
        return;
    }
    if (band && _pos.x < kEdgeWidth * w) {
        SwipeLeft();
        return;
    }
    auto* cam = engine::render::Camera::Main();
    if (!cam) return;
    auto ray = cam->ScreenPointToRay(_pos);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
                                  engine::Physics::kAllLayers, hit) ||
        !hit.rigidbody)
        return;
    // The tag and the interactable are looked up on the rigid body's object, which need not be the
    // one holding the collider.
    engine::Object& o = hit.rigidbody->object();
    if (o.CompareTag("Mundo")) {
        auto* hub = WorldMove::Existing();
        // A tap on the world does nothing while its levels are already being looked at.
        if (hub && !hub->isLookingLevels) hub->EnterWorld();
    } else if (o.CompareTag("Fase")) {
        if (SoundManager::instance) SoundManager::instance->PlayClick();
        if (auto* i = InteractableOn(o)) i->Interact();
    } else if (o.CompareTag("BannerBT") || o.CompareTag("Char")) {
        if (auto* i = InteractableOn(o)) i->Interact();
    }
}
