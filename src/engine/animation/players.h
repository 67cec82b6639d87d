#pragma once
// The components that the animation system advances each frame, in the order they were enabled.
#include <vector>

namespace engine {
class Component;
}

namespace engine::animation {

class Player {
public:
    virtual ~Player() = default;
    /// One frame: `gameDt` scaled seconds, `realDt` unscaled.
    virtual void Advance(float gameDt, float realDt) = 0;
};

void AddPlayer(Component& c, Player& p);
void RemovePlayer(Player& p);
/// Advances every listed player whose component is active and enabled; a fault ends only that one.
void AdvancePlayers(float gameDt, float realDt);

}  // namespace engine::animation
