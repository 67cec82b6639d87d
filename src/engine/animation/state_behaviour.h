#pragma once
// Small classes attached to an animator controller's states: they hear a state being entered, played
// each frame and left. Each is registered by type name and states its fields with Describe, like a
// component; every animator gets its own instances.
//   states:
//     - name: Death
//       clip: models/knight.glb#Death
//       behaviours:
//         - {type: DeathDust, delay: 0.2}
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/type.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

struct StateBehaviourType {
    const TypeInfo* info = nullptr;
    std::function<std::unique_ptr<StateBehaviour>()> create;
    /// The address that the fields take.
    std::function<void*(StateBehaviour*)> self;
};

void RegisterStateBehaviourErased(const std::string& name, StateBehaviourType type);
const StateBehaviourType* FindStateBehaviour(std::string_view name);
std::string StateBehaviourNames();

template <class T>
void RegisterStateBehaviour(const std::string& name) {
    StateBehaviourType t;
    t.info = &TypeRegistry::Get().Record<T>(name);
    t.create = [] { return std::unique_ptr<StateBehaviour>(new T()); };
    t.self = [](StateBehaviour* b) -> void* { return static_cast<T*>(b); };
    RegisterStateBehaviourErased(name, std::move(t));
}

}  // namespace engine
