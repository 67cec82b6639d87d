#pragma once
// The layout pass: every rectangle under a canvas, from the canvas down, with layout groups placing
// their children before those are laid out.
#include <cstdint>
#include <glm/mat4x4.hpp>

#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

class Canvas;

class Layouter {
public:
    static void LayOut(Canvas& canvas, uint64_t pass);

private:
    static void Node(Object& o, const Rect& parent, const glm::mat4& parentToScreen, float scale, uint64_t pass);
};

}  // namespace engine::widgets
