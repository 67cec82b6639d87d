#pragma once
// Plays a script against the real game on a virtual clock: only what a player or the device could do.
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
    glm::vec2 Pixel(double fx, double fy) const;

    app::Game& game_;
    engine::ManualClock& clock_;
    int fps_;
    int faultsSeen_ = 0;
    bool faulted_ = false;
};

std::vector<VisibleText> VisibleTexts();
/// Where a press would reach the active object of that name: an interface element, or a solid thing
/// seen through the main camera. False when there is none, or something else stands in front.
bool ObjectTarget(const std::string& name, glm::vec2& where);

}  // namespace playtest
