/*
 * Keeps one table from property name to accessors: registration fills it, and lookups and the name
 * listing read it.
 */
#include "engine/animation/animatable.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, AnimatableFloat, std::less<>>& Properties() {
    static std::map<std::string, AnimatableFloat, std::less<>> properties;
    return properties;
}
}  // namespace

void RegisterAnimatableErased(AnimatableFloat property) {
    std::string name = property.name;
    // A second registration under a name replaces the first in place, so pointers FindAnimatable
    // already returned see the new accessors.
    Properties()[name] = std::move(property);
}

const AnimatableFloat* FindAnimatable(std::string_view name) {
    auto it = Properties().find(name);
    return it == Properties().end() ? nullptr : &it->second;
}

std::string AnimatableNames() {
    std::string out;
    for (auto& [name, p] : Properties()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace engine
