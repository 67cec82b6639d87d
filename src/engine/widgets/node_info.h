#pragma once
// What the widgets look up on each object every frame (its rectangle, canvas, groups, graphics),
// found once and kept until the object's components change: the lookups by type cost more than
// all the rest of a frame's layout.
#include <cstdint>
#include <vector>

#include "engine/core/life.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::widgets {

class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class RectMask;

struct NodeInfo {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    RectMask* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;

    // What the entry was made from.
    LifeToken life;
    std::vector<const Component*> components;
    uint64_t destroying = 0;
};

/// The widget parts of an object; components being destroyed are left out.
const NodeInfo& NodeOf(const Object& o);
/// Forgets objects that are gone; the widgets' system calls it now and then.
void PruneNodes();

}  // namespace engine::widgets
