/*
 * Gathers what the drivers report between frames, then BeginFrame publishes it as touches, key
 * changes and typed text, which stay the same until its next call. Fingers and held keys carry
 * over from frame to frame; the pending flags and text are used up each time.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::gyroscopePresent = false;
bool Input::gyroscopeEnabled = false;
glm::vec3 Input::gyroscopeRotationRate{0};
bool Input::gamepadPresent = false;

bool Input::GetKeyDown(Key k) { return down_[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return up_[static_cast<int>(k)]; }

void Input::FingerDown(int id, glm::vec2 position) {
    // An ended finger can still be listed under this id, waiting to be reported, so a new press
    // gets an entry of its own.
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) return;  // already down
    fingers_.push_back({id, position, position, true, false, false, false});
}

void Input::FingerMove(int id, glm::vec2 position) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) {
            // Moves within one frame merge, since `last` changes only in BeginFrame: from x 100 to
            // 110 and then 130 gives one Moved touch with a delta of 30.
            if (f.position != position) f.moved = true;
            f.position = position;
        }
}

void Input::FingerUp(int id, bool canceled) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) {
            f.ended = true;
            f.canceled = canceled;
        }
}

void Input::KeyEvent(Key k, bool down) {
    const int i = static_cast<int>(k);
    (down ? pendingDown_ : pendingUp_)[i] = true;
}

void Input::Text(const std::string& utf8) { pendingText_ += utf8; }

void Input::ReleaseAll() {
    for (auto& f : fingers_) f.ended = true, f.canceled = true;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        if (keys_[i]) pendingUp_[i] = true;
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone now; this frame reports each finger once.
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.began ? glm::vec2(0) : f.position - f.last;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        touches_.push_back(t);
    }
    // A finger that began and ended between two frames still shows its press this frame; its end next.
    std::vector<Finger> next;
    for (auto& f : fingers_) {
        if (f.ended && !f.began) continue;
        Finger n = f;
        // The next delta counts from the position just reported.
        n.last = f.position;
        n.began = false;
        n.moved = false;
        next.push_back(n);
    }
    fingers_ = std::move(next);

    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        down_[i] = pendingDown_[i] && !keys_[i];
        // A key pressed and released between two frames shows both down and up in this one and
        // ends as not held. A press of a key already held gives no new down.
        up_[i] = pendingUp_[i] && (keys_[i] || pendingDown_[i]);
        if (pendingDown_[i]) keys_[i] = true;
        if (pendingUp_[i]) keys_[i] = false;
        pendingDown_[i] = pendingUp_[i] = false;
    }
    typed_ = std::move(pendingText_);
    // A moved-from string has no promised content, so it is emptied explicitly.
    pendingText_.clear();
}

}  // namespace engine
