/*
 * Looks the target up afresh on each Invoke, turns the argument text into a bool, int, float or
 * string, and calls the named operation on the object found.
 */
#include "level/hud/level_call.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/binding.h"
#include "engine/scene/scene.h"

void LevelCall::Describe(engine::Type<LevelCall>& t) {
    t.Field("target", &LevelCall::target);
    t.Field("call", &LevelCall::call);
    t.Field("arg", &LevelCall::arg);
    t.Operation("Invoke", &LevelCall::InvokeNow);
}

// For "/Level/Hub/Door" the root is "Level" and the rest "Hub/Door"; "/Level" alone returns the
// root itself. The first active root of that name decides: if the rest is not under it, the result
// is null and no other root is tried.
engine::Object* LevelCall::Target() const {
    std::string_view path = target;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::Scene* scene : engine::World::Current().LoadedScenes())
        for (engine::Object* root : scene->Roots())
            if (root->Name() == rootName && root->ActiveInHierarchy()) return rest.empty() ? root : root->Find(rest);
    return nullptr;
}

bool LevelCall::Invoke() {
    engine::Object* o = Target();
    if (!o) {
        engine::Warn("{}: no object at '{}' for {}", Path(), target, call);
        return false;
    }
    engine::OperationArg a;
    if (arg == "true" || arg == "false") {
        a = arg == "true";
    } else if (!arg.empty()) {
        int i = 0;
        float f = 0;
        const char* end = arg.data() + arg.size();
        // The whole text must parse: "3" becomes an int, "2.5" stops the int parse at the dot and
        // becomes a float, "3x" stays a string.
        if (auto r = std::from_chars(arg.data(), end, i); r.ec == std::errc() && r.ptr == end)
            a = i;
        else if (auto rf = std::from_chars(arg.data(), end, f); rf.ec == std::errc() && rf.ptr == end)
            a = f;
        else
            a = arg;
    }
    if (engine::InvokeOperation(*o, call, a)) return true;
    engine::Warn("{}: '{}' has no operation {}", Path(), o->Path(), call);
    return false;
}
