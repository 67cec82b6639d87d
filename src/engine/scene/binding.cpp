/*
 * Turns calls named in content into calls on live components, and runs them. Reading has two
 * stages: ReadCall parses the text and adds an unfilled slot to the binding, then a deferred step
 * finds the object and operation and fills that slot. Invoke runs the slots in order, with or
 * without a raised value, while InvokeOperation looks a name up and runs it at once. Operations
 * run through RunMoment either way.
 */
#include "engine/scene/binding.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// "Type.Operation" on `o`: the component whose type is named so (or derives from it, through Base).
Component* FindWithOperation(Object& o, std::string_view typeName, std::string_view op, const OperationInfo** found) {
    for (auto& c : o.Components()) {
        const TypeInfo* t = c->Type();
        if (!t || c->IsDestroying()) continue;
        // An empty type name skips this test, so a bare "Play" goes to the first component that
        // has such an operation.
        if (!typeName.empty() && t->name != typeName) continue;
        if (const OperationInfo* info = t->FindOperation(op)) {
            *found = info;
            return c.get();
        }
    }
    return nullptr;
}

// Splits at the last dot: "SoundPlayer.Play" gives {"SoundPlayer", "Play"}, and "Play" gives an
// empty type name. Both views point into the caller's text, which must outlive them.
std::pair<std::string_view, std::string_view> SplitCall(std::string_view call) {
    size_t dot = call.rfind('.');
    if (dot == std::string_view::npos) return {{}, call};
    return {call.substr(0, dot), call.substr(dot + 1)};
}

// The deferred step holds `out` by reference, so the Binding must stay at the same address until
// that step has run.
void ReadCall(const YAML::Node& n, Binding& out, LoadContext& ctx) {
    std::string target = ".", call;
    YAML::Node arg;
    if (n.IsScalar()) {
        std::string s = n.Scalar();
        // The first colon ends the path: "/Canvas/Panel:Panel.Show" gives target "/Canvas/Panel"
        // and call "Panel.Show". Without one the target stays ".", the object being read.
        size_t colon = s.find(':');
        if (colon != std::string::npos) {
            target = s.substr(0, colon);
            call = s.substr(colon + 1);
        } else {
            call = s;
        }
    } else if (n.IsMap()) {
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (key == "target")
                ReadValue(it->second, target, ctx);
            else if (key == "call")
                ReadValue(it->second, call, ctx);
            else if (key == "arg")
                arg = ctx.Resolve(it->second);
            else
                ctx.Fail(fmt::format("a bound call has no '{}' (expected target, call, arg)", key));
        }
    } else {
        ctx.Fail("expected a bound call: \"Type.Operation\" or {target, call, arg}");
    }
    if (call.empty()) ctx.Fail("a bound call needs 'call: Type.Operation'");
    out.calls.emplace_back();
    // Until the deferred step fills it, the slot has neither an object nor an op, and InvokeAll
    // passes over it.
    size_t index = out.calls.size() - 1;
    ctx.Defer([&out, index, target, call, arg](LoadContext& c) {
        Object* o = c.FindObject(target);
        if (!o) c.Fail(fmt::format("no object at '{}'", target));
        auto [typeName, opName] = SplitCall(call);
        if (typeName == "Object") {
            if (opName != "SetActive") c.Fail(fmt::format("an object's own operation is SetActive, not '{}'", opName));
            BoundCall& bc = out.calls[index];
            bc.activate = o;
            // An arg left out and an arg left blank are both null here, and count as not given.
            bc.takesValue = out.valueKind == "bool" && (!arg || arg.IsNull());
            if (!bc.takesValue) bc.arg = ArgFromYaml(arg, "bool", c);
            return;
        }
        const OperationInfo* op = nullptr;
        Component* comp = FindWithOperation(*o, typeName, opName, &op);
        if (!comp) {
            std::string known;
            for (auto& comp2 : o->Components())
                if (comp2->Type())
                    known += fmt::format("{}{}: {}", known.empty() ? "" : "; ", comp2->Type()->name,
                                         comp2->Type()->OperationNames());
            c.Fail(fmt::format("object '{}' has no operation '{}' ({})", o->Path(), call,
                               known.empty() ? "it has no components" : known));
        }
        BoundCall& bc = out.calls[index];
        bc.target = comp;
        bc.op = op;
        // With valueKind "bool" and no arg, an operation taking "bool" receives the raised value,
        // one taking "none" goes on to ArgFromYaml, and one of another kind is an error. valueKind
        // must therefore be set before deferred work runs.
        if (!out.valueKind.empty() && (!arg || arg.IsNull()) && op->argKind != "none") {
            if (op->argKind != out.valueKind)
                c.Fail(
                    fmt::format("'{}' takes {}, not the event's {}: give it an arg", call, op->argKind, out.valueKind));
            bc.takesValue = true;
            return;
        }
        bc.arg = ArgFromYaml(arg, op->argKind, c);
    });
}

}  // namespace

namespace {

void InvokeAll(const std::vector<BoundCall>& calls, const OperationArg* value) {
    // A copy: a call may change the binding's owner.
    const std::vector<BoundCall> copy = calls;
    for (const BoundCall& bc : copy) {
        const OperationArg& arg = value && bc.takesValue ? *value : bc.arg;
        // A slot has either `activate` or `target` set. When its reference gives null, the call is
        // skipped and the rest still run.
        if (Object* o = bc.activate.Get()) {
            o->SetActive(ArgAs<bool>(arg));
            continue;
        }
        // Fetched just before its own call, since an earlier call in the list may have destroyed
        // the component.
        Component* c = bc.target.Get();
        if (!c || !bc.op) continue;
        RunMoment(*c, bc.op->name.c_str(), [&] { bc.op->invoke(c->Type()->self(c), arg); });
    }
}

}  // namespace

void Binding::Invoke() const { InvokeAll(calls, nullptr); }
void Binding::Invoke(const OperationArg& value) const { InvokeAll(calls, &value); }

// Resolves the operation at once, unlike content. takesValue stays false, so the arg given here is
// used even when the binding is raised with a value. An unknown operation is logged and adds
// nothing.
void Binding::Add(Component& target, std::string_view operation, OperationArg arg) {
    const OperationInfo* op = target.Type() ? target.Type()->FindOperation(operation) : nullptr;
    if (!op) {
        Error("{} has no operation '{}'", target.Path(), operation);
        return;
    }
    calls.push_back({&target, op, std::move(arg), {}});
}

// True means that the operation was found, not that it succeeded. "Object.SetActive" has no
// special meaning here: the name is looked up among the components like any other.
bool InvokeOperation(Object& target, std::string_view name, const OperationArg& arg) {
    auto [typeName, opName] = SplitCall(name);
    const OperationInfo* op = nullptr;
    Component* c = FindWithOperation(target, typeName, opName, &op);
    if (!c) return false;
    RunMoment(*c, op->name.c_str(), [&] { op->invoke(c->Type()->self(c), arg); });
    return true;
}

void Codec<Binding>::Read(const YAML::Node& n, Binding& out, LoadContext& ctx) {
    // Reading replaces earlier calls rather than adding to them, and a null node leaves the
    // binding empty.
    out.calls.clear();
    if (n.IsNull()) return;
    if (n.IsSequence()) {
        out.calls.reserve(n.size());  // the deferred resolutions keep indices, not addresses
        for (size_t i = 0; i < n.size(); ++i) ReadCall(ctx.Resolve(n[i]), out, ctx);
    } else {
        ReadCall(n, out, ctx);
    }
}

}  // namespace engine
