#include "engine/animation/players.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine::animation {
namespace {
struct Entry {
    Component* component;
    Player* player;  // null once removed during a pass
};
std::vector<Entry>& Players() {
    static std::vector<Entry> players;
    return players;
}
bool g_passing = false;
}  // namespace

void AddPlayer(Component& c, Player& p) {
    for (auto& e : Players())
        if (e.player == &p) return;
    Players().push_back({&c, &p});
}

void RemovePlayer(Player& p) {
    auto& list = Players();
    if (g_passing) {
        for (auto& e : list)
            if (e.player == &p) e.player = nullptr;
    } else {
        std::erase_if(list, [&](const Entry& e) { return e.player == &p; });
    }
}

void AdvancePlayers(float gameDt, float realDt) {
    auto& list = Players();
    // By index: an event may add players (they start next frame) or remove them (skipped from then on).
    g_passing = true;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = list[i];
        if (!e.player) continue;
        Component& c = *e.component;
        if (!c.IsActiveAndEnabled() || c.IsDestroying()) continue;
        RunMoment(c, "Animate", [&] { e.player->Advance(gameDt, realDt); });
    }
    g_passing = false;
    std::erase_if(list, [](const Entry& e) { return !e.player; });
}

}  // namespace engine::animation
