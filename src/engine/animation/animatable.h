#pragma once
// Float properties of components that clips may animate, registered by name ("Image.alpha") by the
// folders that own the components. Colours register as four channels: "Image.color.r" ... ".a".
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

struct AnimatableFloat {
    std::string name;
    /// The component on an object that carries the property, or null.
    std::function<Component*(Object&)> find;
    std::function<float(Component&)> get;
    std::function<void(Component&, float)> set;
};

void RegisterAnimatableErased(AnimatableFloat property);
/// The property of that name, or null.
const AnimatableFloat* FindAnimatable(std::string_view name);
/// Known names, for messages.
std::string AnimatableNames();

template <class T>
void RegisterAnimatableFloat(std::string name, std::function<float(T&)> get, std::function<void(T&, float)> set) {
    RegisterAnimatableErased({std::move(name), [](Object& o) -> Component* { return o.Get<T>(); },
                              [get](Component& c) { return get(static_cast<T&>(c)); },
                              [set](Component& c, float v) { set(static_cast<T&>(c), v); }});
}

inline float& ColorChannel(Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

template <class T>
void RegisterAnimatableColor(const std::string& name, std::function<Color(T&)> get,
                             std::function<void(T&, Color)> set) {
    static constexpr const char* kChannels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        RegisterAnimatableFloat<T>(
            name + "." + kChannels[i],
            [get, i](T& c) {
                Color col = get(c);
                return ColorChannel(col, i);
            },
            [get, set, i](T& c, float v) {
                Color col = get(c);
                ColorChannel(col, i) = v;
                set(c, col);
            });
    }
}

}  // namespace engine
