#pragma once
// A rectangular mask: its children draw and catch pointers only inside its rectangle.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::widgets {

class RectMask : public Component {
public:
    static void Describe(engine::Type<RectMask>&) {}
};

}  // namespace engine::widgets
