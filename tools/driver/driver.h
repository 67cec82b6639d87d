#pragma once
// Plays a script against the real game on a virtual clock: only what a player or the device could do.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <istream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/time/time.h"

namespace playtest {

/// What a player can see and reach on the screen; filled in by the widgets.
struct VisibleText {
    std::string text;     ///< without tags
    glm::vec2 center{0};  ///< pixels from the bottom left
    bool hittable = false;
};

class Driver {
public:
    Driver(app::Game& game, engine::ManualClock& clock, int fps);

    /// Runs every line; false (with the line named on standard error) on the first failure.
    bool Run(std::istream& script, const std::string& name);
    /// One command; `error` says why it failed.
    bool Command(const std::string& line, std::string& error);

    /// Advances one frame of 1/fps s. False when a fault happened in it.
    bool Step();
    std::string StateJson();

private:
    bool RunFor(double seconds, std::string& error);
    bool Until(const std::function<bool()>& condition, const std::string& what, std::string& error);
    bool Tap(glm::vec2 pixel, std::string& error);
    bool FindTappable(const std::string& target, glm::vec2& where);
    bool Monkey(double seconds, std::string& error);
    /// Plays on for `seconds` and writes what the loopback device mixed meanwhile to a WAV file
    /// (stereo 32-bit floats, so that anything past full scale shows).
    bool Listen(double seconds, const std::string& path, std::string& error);
    glm::vec2 Pixel(double fx, double fy) const;
    /// A picture of the level from x0 to x1 seen square from the side, without perspective and without
    /// the interface, to look along a whole track for things that float, sink or overlap.
    bool SideView(double x0, double x1, const std::string& path, std::string& error);

    app::Game& game_;
    engine::ManualClock& clock_;
    int fps_;
    int faultsSeen_ = 0;
    // The loopback device is played out every frame as a speaker would be, so that a sound lasts as
    // long as the game time it is heard in; `listening_` keeps what it gives.
    int64_t frames_ = 0, rendered_ = 0;
    std::vector<float>* listening_ = nullptr;
    bool faulted_ = false;
};

std::vector<VisibleText> VisibleTexts();
/// Where a press would reach the active object of that name: an interface element, or a solid thing
/// seen through the main camera. False when there is none, or something else stands in front.
bool ObjectTarget(const std::string& name, glm::vec2& where);

}  // namespace playtest
