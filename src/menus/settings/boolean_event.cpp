/*
 * Reads a bool event's bound calls from YAML and raises them later with a value. Codec Read
 * empties the list and passes each entry to ReadCall, which splits the text at once but defers the
 * search for the object, component and operation. Until that deferred step has run, a call is an
 * empty slot that Invoke passes over. Invoke then gives each bound call either the raised value or
 * the argument fixed in content.
 */
#include "menus/settings/boolean_event.h"

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace {

void ReadCall(const YAML::Node& n, BooleanEvent& out, engine::LoadContext& ctx) {
    std::string target = ".", call;
    YAML::Node arg;
    if (n.IsScalar()) {
        const std::string s = n.Scalar();
        // Only the first colon splits: "/Hud:Badge.Show" gives target "/Hud" and call
        // "Badge.Show", and without a colon the target stays ".".
        const size_t colon = s.find(':');
        target = colon == std::string::npos ? std::string(".") : s.substr(0, colon);
        call = colon == std::string::npos ? s : s.substr(colon + 1);
    } else if (n.IsMap()) {
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (key == "target")
                engine::ReadValue(it->second, target, ctx);
            else if (key == "call")
                engine::ReadValue(it->second, call, ctx);
            else if (key == "arg")
                arg = ctx.Resolve(it->second);
            else
                ctx.Fail(fmt::format("a bound call has no '{}' (expected target, call, arg)", key));
        }
    } else {
        ctx.Fail("expected a bound call: \"Type.Operation\" or {target, call, arg}");
    }
    // The last dot parts type from operation: "Badge.Show" has it at 5, so the deferred step cuts
    // "Badge" and "Show".
    const size_t dot = call.rfind('.');
    if (call.empty() || dot == std::string::npos) ctx.Fail("a bound call needs 'call: Type.Operation'");
    out.calls.emplace_back();
    const size_t index = out.calls.size() - 1;
    // The event is captured by reference, so it must stay at its address until this runs; the
    // index survives the list growing, which a pointer to the new slot might not.
    ctx.Defer([&out, index, target, call, arg, dot](engine::LoadContext& c) {
        engine::Object* o = c.FindObject(target);
        if (!o) c.Fail(fmt::format("no object at '{}'", target));
        const std::string typeName = call.substr(0, dot), opName = call.substr(dot + 1);
        BooleanEvent::Call& bc = out.calls[index];
        bc.dynamic = !arg || arg.IsNull();
        if (typeName == "Object") {
            if (opName != "SetActive") c.Fail(fmt::format("an object's own operation is SetActive, not '{}'", opName));
            bc.bound.activate = o;
            if (!bc.dynamic) bc.bound.arg = engine::ArgFromYaml(arg, "bool", c);
            return;
        }
        for (auto& comp : o->Components()) {
            const engine::TypeInfo* t = comp->Type();
            if (!t || t->name != typeName) continue;
            if (const engine::OperationInfo* op = t->FindOperation(opName)) {
                // A dynamic call has only the raised bool to offer, so the operation must take a
                // bool or nothing.
                if (bc.dynamic && op->argKind != "bool" && op->argKind != "none")
                    c.Fail(fmt::format("'{}' takes {}, not the event's bool: give it an arg", call, op->argKind));
                bc.bound.target = comp.get();
                bc.bound.op = op;
                if (!bc.dynamic) bc.bound.arg = engine::ArgFromYaml(arg, op->argKind, c);
                return;
            }
        }
        c.Fail(fmt::format("object '{}' has no operation '{}'", o->Path(), call));
    });
}

}  // namespace

void BooleanEvent::Invoke(bool value) const {
    // A copy: a listener may change the event's owner.
    const std::vector<Call> copy = calls;
    for (const Call& c : copy) {
        const engine::OperationArg arg = c.dynamic ? engine::OperationArg(value) : c.bound.arg;
        if (engine::Object* o = c.bound.activate.Get()) {
            o->SetActive(engine::ArgAs<bool>(arg));
            continue;
        }
        engine::Component* comp = c.bound.target.Get();
        if (!comp || !c.bound.op) continue;
        // An operation of kind none gets an empty argument, even when the call carries a value.
        const engine::OperationArg given = c.bound.op->argKind == "none" ? engine::OperationArg() : arg;
        engine::RunMoment(*comp, c.bound.op->name.c_str(),
                          [&] { c.bound.op->invoke(comp->Type()->self(comp), given); });
    }
}

void engine::Codec<BooleanEvent>::Read(const YAML::Node& n, BooleanEvent& out, LoadContext& ctx) {
    // Clearing first makes a second read replace the calls, and a null node leaves the event with
    // none.
    out.calls.clear();
    if (n.IsNull()) return;
    if (n.IsSequence()) {
        out.calls.reserve(n.size());  // the deferred resolutions keep indices, not addresses
        for (size_t i = 0; i < n.size(); ++i) ReadCall(ctx.Resolve(n[i]), out, ctx);
    } else {
        ReadCall(n, out, ctx);
    }
}
