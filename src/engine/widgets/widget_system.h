#pragma once
// The widgets' part of the frame: lays out every canvas, turns fingers into pointer notifications
// (several at once), draws the canvases in order, then runs the immediate-mode pass.
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/ref.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

class Canvas;
class Graphic;
class Label;

struct VisibleLabel {
    std::string text;  ///< without tags
    Rect rect;         ///< screen pixels
    Object* object;
};

class WidgetSystem : public System {
public:
    WidgetSystem();
    ~WidgetSystem() override;
    static WidgetSystem* Current();

    /// Finger travel in pixels before a press becomes a drag.
    float dragThreshold = 10;

    void Pointers() override;
    void Draw(bool toScreen) override;
    void EndFrame() override;
    void Shutdown() override;

    /// Lays out every canvas for the screen's current size; the frame does it before pointers and drawing.
    void Layout();
    /// Labels drawn this frame (or that would be), topmost last.
    std::vector<VisibleLabel> VisibleLabels();
    /// The topmost object that catches a press at this pixel, or null.
    Object* TopmostAt(glm::vec2 pixel);
    /// Draw calls of the last pass to the screen.
    int DrawCalls() const { return drawCalls_; }

    struct Item;  // a graphic in drawing order

private:
    struct Finger {
        Ref<Object> hit, pressed, clickTarget, dragged, entered;
        glm::vec2 pressPosition{0}, last{0};
        bool dragging = false, eligibleForClick = false;
    };
    void Collect();
    Object* Raycast(glm::vec2 pixel);
    void Handle(int id, int phase, glm::vec2 pos, glm::vec2 delta);
    PointerEvent MakeEvent(int id, const Finger& f, glm::vec2 pos, glm::vec2 delta, Object* current) const;
    void Move(Finger& f, const PointerEvent& e, Object* current);

    std::vector<Item> items_;
    paint::Recording recording_, guiRecording_;
    std::map<int, Finger> fingers_;
    int drawCalls_ = 0;
    uint64_t collected_ = 0, frames_ = 0;
};

}  // namespace engine::widgets
