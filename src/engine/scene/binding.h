#pragma once
// Bindings: calls from content (a button's click, an animation event) to components' operations by name.
//   onClick:
//     - call: SoundPlayer.Play              # a component on this object
//     - target: /Canvas/Panel
//       call: Panel.Show
//       arg: 2
// or, short, "Type.Operation" or "Path:Type.Operation". "Object.SetActive" with a bool shows or hides the
// target object itself. A binding raised with a value (an event with one argument) gives that value to
// each call that names no arg of its own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

struct BoundCall {
    Ref<Component> target;
    const OperationInfo* op = nullptr;
    OperationArg arg;
    /// "Object.SetActive" with a bool: the object itself is shown or hidden.
    Ref<Object> activate;
    /// Content named no arg: a value raised with the binding takes its place.
    bool takesValue = false;
};

class Binding {
public:
    std::vector<BoundCall> calls;
    /// For an event raised with a value: that value's kind ("bool"). A call that names no arg then
    /// takes the raised value; it must take that kind or nothing. Empty for a plain binding, where a
    /// call to an operation with an argument must name it.
    std::string valueKind;
    /// Calls each bound operation whose component still lives; a fault ends only that call.
    void Invoke() const;
    /// The same, giving `value` to the calls that name no arg of their own.
    void Invoke(const OperationArg& value) const;
    bool Empty() const { return calls.empty(); }
    void Add(Component& target, std::string_view operation, OperationArg arg = {});
};

/// Calls "Type.Operation", or the first component's "Operation", on an object. False when none has it.
bool InvokeOperation(Object& target, std::string_view name, const OperationArg& arg = {});

template <>
struct Codec<Binding> {
    static void Read(const YAML::Node& n, Binding& out, LoadContext& ctx);
};

}  // namespace engine
