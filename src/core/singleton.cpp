/*
 * Makes the object that parents all singletons on first demand, and makes it again if the
 * reference has become empty.
 */
#include "core/singleton.h"

namespace Torvane::Patterns {

engine::Transform& SingletonService::Parent() {
    if (!s_service) {
        engine::World& world = engine::World::Current();
        engine::Object& o = engine::Object::Create("Singletons");
        world.KeepAcrossLoads(o);
        s_service = &o;
    }
    return s_service->transform();
}

}  // namespace Torvane::Patterns
