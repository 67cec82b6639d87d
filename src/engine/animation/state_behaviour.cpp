/*
 * Keeps one process-wide table from type name to behaviour type, created on first use so that
 * registration can run during static initialisation.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateBehaviourType, std::less<>>& Kinds() {
    static std::map<std::string, StateBehaviourType, std::less<>> kinds;
    return kinds;
}
}  // namespace

void RegisterStateBehaviourErased(const std::string& name, StateBehaviourType type) { Kinds()[name] = std::move(type); }

// The pointer stays valid as more types register, because map nodes do not move; null means an
// unknown name.
const StateBehaviourType* FindStateBehaviour(std::string_view name) {
    auto it = Kinds().find(name);
    return it == Kinds().end() ? nullptr : &it->second;
}

std::string StateBehaviourNames() {
    std::string out;
    for (auto& [name, k] : Kinds()) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none registered" : out;
}

}  // namespace engine
