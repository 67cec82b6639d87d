#include "engine/animation/players.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine::animation {
namespace {
struct Entry {
    Component* component;
    Player* player;
};
std::vector<Entry>& Players() {
    static std::vector<Entry> players;
    return players;
}
}  // namespace

void AddPlayer(Component& c, Player& p) {
    for (auto& e : Players())
        if (e.player == &p) return;
    Players().push_back({&c, &p});
}

void RemovePlayer(Player& p) {
    std::erase_if(Players(), [&](const Entry& e) { return e.player == &p; });
}

void AdvancePlayers(float gameDt, float realDt) {
    // A copy: an event may enable or disable players.
    const std::vector<Entry> snapshot = Players();
    for (const Entry& e : snapshot) {
        if (std::find_if(Players().begin(), Players().end(), [&](const Entry& x) { return x.player == e.player; }) ==
            Players().end())
            continue;
        Component& c = *e.component;
        if (!c.IsActiveAndEnabled() || c.IsDestroying()) continue;
        RunMoment(c, "Animate", [&] { e.player->Advance(gameDt, realDt); });
    }
}

}  // namespace engine::animation
