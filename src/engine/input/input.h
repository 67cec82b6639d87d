#pragma once
// What the player's fingers, mouse, keys and the device's sensors do, read by the widgets and game.
// The window's event pump or a replay driver feeds it; it knows nothing of where input comes from.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  ///< pixels from the bottom left
    glm::vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

/// Keys that the game reads (the developer panels, the arrows as fingers, escape as back).
enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    A,
    C,
    D,
    R,
    S,
    W,
    Count
};

class Input {
public:
    // ---- Read by everyone, stable through a frame ----
    static const std::vector<Touch>& Touches() { return touches_; }
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    /// Text typed this frame (UTF-8), for text inputs.
    static const std::string& TypedText() { return typed_; }
    static bool gyroscopePresent;
    static bool gyroscopeEnabled;
    /// Radians per second about x, y and z.
    static glm::vec3 gyroscopeRotationRate;
    static bool gamepadPresent;

    // ---- Fed by the drivers ----
    /// A finger (or the mouse, or an arrow key held as a finger) goes down, moves or lifts.
    static void FingerDown(int id, glm::vec2 position);
    static void FingerMove(int id, glm::vec2 position);
    static void FingerUp(int id, bool canceled = false);
    static void KeyEvent(Key k, bool down);
    static void Text(const std::string& utf8);
    /// Lifts every finger and key (the application lost focus or paused).
    static void ReleaseAll();
    /// Turns this frame's events into the touch list. Called once a frame, before anything reads.
    static void BeginFrame();

private:
    struct Finger {
        int id;
        glm::vec2 position, last;
        bool began, ended, canceled, moved;
    };
    static inline std::vector<Touch> touches_;
    static inline std::vector<Finger> fingers_;
    static inline std::string typed_, pendingText_;
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool down_[static_cast<int>(Key::Count)] = {};
    static inline bool up_[static_cast<int>(Key::Count)] = {};
    static inline bool pendingDown_[static_cast<int>(Key::Count)] = {};
    static inline bool pendingUp_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
