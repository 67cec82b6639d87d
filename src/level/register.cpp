#include "level/register.h"

#include "engine/scene/type.h"

namespace level {

void RegisterLevelTypes() {
    auto& r = engine::TypeRegistry::Get();
    (void)r;
}

}  // namespace level
