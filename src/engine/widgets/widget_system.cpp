/*
 * Flattens the canvas trees into one list of graphics in drawing order, then walks it backwards to
 * find what a finger hits and forwards to paint. Layout must run before Collect, whose clip
 * rectangles come from the rects just laid out, and both run again before each finger that is
 * handled. Pointers feeds touches to Handle, which keeps one Finger per touch id from press to
 * release and sends notifications to the components that implement the matching handler. Draw
 * records the canvases and the immediate pass apart and submits them together at the end.
 */
#include "engine/widgets/widget_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/draw2d.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouter.h"
#include "engine/widgets/node_info.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text_input.h"

namespace engine::widgets {

// Holds raw pointers, so a list is good only right after Collect; whatever reads it collects
// afresh first instead of relying on the last frame's.
struct WidgetSystem::Item {
    Graphic* graphic;
    RectTransform* rt;
    // Means something only when `clipped` is true; an item under no mask carries an empty default
    // here.
    Rect clip;
    bool clipped;
    float alpha;
    bool blocks;
};

namespace {
WidgetSystem* g_current = nullptr;

/// The first object from `o` up that has an enabled component implementing H.
template <class H>
Object* Bubble(Object* o) {
    // Returns the object, not the component, so that Send can then reach each H on it and not just
    // the first.
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroying() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

/// Calls every enabled H on the object; a fault ends only that call.
template <class H, class F>
void Send(Object* o, const char* moment, F&& f) {
    if (!o || o->IsDestroying()) return;
    // A snapshot, because a handler may add components to the object and upset a loop over its own
    // list. Once the object is being destroyed, the remaining targets are not called.
    std::vector<Component*> targets;
    for (auto& c : o->Components())
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && dynamic_cast<H*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        RunMoment(*c, moment, [&] { f(*dynamic_cast<H*>(c)); });
        if (o->IsDestroying()) return;
    }
}

}  // namespace

WidgetSystem::WidgetSystem() { g_current = this; }
WidgetSystem::~WidgetSystem() {
    if (g_current == this) g_current = nullptr;
}
WidgetSystem* WidgetSystem::Current() { return g_current; }

void WidgetSystem::Shutdown() {
    fingers_.clear();
    items_.clear();
    PruneNodes();
}

void WidgetSystem::EndFrame() {
    if (++frames_ % 256 == 0) PruneNodes();
}

void WidgetSystem::Layout() {
    // One number for the whole pass: canvases laid out together share it, and the next pass gets
    // another.
    ++collected_;
    for (Canvas* c : Canvas::All()) {
        if (!c->IsActiveAndEnabled() || c->object().IsDestroying()) continue;
        bool nested = false;
        // A canvas further up counts even when it is switched off, since only its presence is
        // tested.
        for (Object* p = c->object().Parent(); p && !nested; p = p->Parent()) nested = NodeOf(*p).canvas != nullptr;
        if (!nested) Layouter::LayOut(*c, collected_);
    }
}

void WidgetSystem::Collect() {
    items_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && !c->object().IsDestroying() && c->IsRoot()) roots.push_back(c);
    // Stable, so canvases with equal sortOrder keep their order from Canvas::All() and do not swap
    // from frame to frame: orders 1, 0, 1 become 0, 1, 1 with the first 1 still ahead of the
    // second.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });

    // Visits a parent before its children and siblings in order, so later items lie on top. Clip,
    // alpha and blocks are passed by value: what a group or mask changes reaches its own subtree
    // and never its siblings.
    struct Walker {
        std::vector<Item>& items;
        Canvas* root;
        void Visit(Object& o, Rect clip, bool clipped, float alpha, bool blocks) {
            if (!o.ActiveSelf() || o.IsDestroying()) return;
            const NodeInfo& n = NodeOf(o);
            // The test against `root` lets a walk start at a canvas that overrides sorting; met
            // further down, such a canvas is left out here and appears only if it is among the
            // roots.
            if (Canvas* c = n.canvas; c && c != root && (!c->Enabled() || c->overrideSorting)) return;
            // Groups multiply: 0.5 inside 0.5 gives 0.25. One that ignores its parents starts over
            // from 1, so the same inner group would give 0.5, and it blocks by its own flag alone.
            for (CanvasGroup* g : n.groups) {
                if (!g->Enabled()) continue;
                alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
                blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
            }
            RectTransform* rt = n.rect;
            if (rt)
                for (Graphic* g : n.graphics)
                    if (g->IsActiveAndEnabled()) items.push_back({g, rt, clip, clipped, alpha, blocks});
            // Comes after the object's own graphics were added, so a mask clips its children but
            // not itself. The first mask sets the clip and deeper ones narrow it: x from 0 to 100
            // and from 50 to 150 leaves 50 to 100.
            if (RectMask* mask = n.mask; mask && mask->Enabled() && rt) {
                const Rect r = rt->ScreenRect();
                clip = clipped ? clip.Intersect(r) : r;
                clipped = true;
            }
            for (Object* child : o.Children()) Visit(*child, clip, clipped, alpha, blocks);
        }
    };
    for (Canvas* c : roots) {
        Walker w{items_, c};
        w.Visit(c->object(), {}, false, 1, true);
    }
}

Object* WidgetSystem::Raycast(glm::vec2 pixel) {
    // From the end, because the last item is drawn on top. Alpha is not looked at: a fully
    // transparent graphic still catches the press if it is a raycast target.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& i = *it;
        if (!i.graphic->raycastTarget || !i.blocks) continue;
        if (i.clipped && !i.clip.Contains(pixel)) continue;
        if (i.graphic->IsDestroying() || i.graphic->object().IsDestroying()) continue;
        // Tested in the graphic's own space, so a rotated one is hit by its real shape and not by
        // its bounding box on the screen.
        if (i.rt->LocalRect().Contains(i.rt->ScreenToLocal(pixel))) return &i.graphic->object();
    }
    return nullptr;
}

Object* WidgetSystem::TopmostAt(glm::vec2 pixel) {
    Layout();
    Collect();
    return Raycast(pixel);
}

std::vector<VisibleLabel> WidgetSystem::VisibleLabels() {
    Layout();
    Collect();
    std::vector<VisibleLabel> out;
    for (const Item& i : items_) {
        auto* l = dynamic_cast<Label*>(i.graphic);
        // The three alphas multiply, so any of them near zero hides the label: a group at 1, a
        // colour at 1 and a fade at 0 give 0.
        if (!l || i.alpha * l->color.a * l->Fade().a <= 0.001f) continue;
        Rect r = i.rt->ScreenRect();
        if (i.clipped) r = r.Intersect(i.clip);
        const Rect screen{{0, 0}, {float(render::Screen::Width()), float(render::Screen::Height())}};
        // Only the part on the screen is reported: a label from x = -20 to 80 gives 0 to 80, and
        // one wholly outside is dropped below.
        r = r.Intersect(screen);
        if (r.Empty() || l->PlainText().empty()) continue;
        out.push_back({l->PlainText(), r, &l->object()});
    }
    return out;
}

// `hit` stays what the press first landed on, while `current` is what lies under the finger now.
PointerEvent WidgetSystem::MakeEvent(int id, const Finger& f, glm::vec2 pos, glm::vec2 delta, Object* current) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = pos;
    e.delta = delta;
    e.pressPosition = f.pressPosition;
    e.pressed = f.pressed.Get();
    e.dragged = f.dragged.Get();
    e.current = current;
    e.hit = f.hit.Get();
    e.dragging = f.dragging;
    return e;
}

namespace {
/// What takes enter and exit: the first object up with either.
Object* HoverTarget(Object* o) {
    // Either interface is enough: an object with only an exit handler becomes the target and keeps
    // its parents from being entered.
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && !c->IsDestroying() &&
                (dynamic_cast<PointerEnterHandler*>(c.get()) || dynamic_cast<PointerExitHandler*>(c.get())))
                return o;
    return nullptr;
}
}  // namespace

void WidgetSystem::Move(Finger& f, const PointerEvent& e, Object* current) {
    // Compares targets, not raw hits: sliding from a button's icon to its caption gives the same
    // target, and nothing is sent. The old target gets its exit before the new one gets its enter.
    Object* hover = HoverTarget(current);
    if (hover != f.entered.Get()) {
        Send<PointerExitHandler>(f.entered.Get(), "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(e); });
        f.entered = hover;
        Send<PointerEnterHandler>(hover, "OnPointerEnter", [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

// phase: 0 down, 1 move, 2 up, 3 cancel
void WidgetSystem::Handle(int id, int phase, glm::vec2 pos, glm::vec2 delta) {
    if (phase == 0) {
        Finger& f = fingers_[id];
        // Drops whatever an earlier press under the same id left behind.
        f = Finger{};
        Object* hit = Raycast(pos);
        f.hit = hit;
        f.pressPosition = f.last = pos;
        Object* down = Bubble<PointerDownHandler>(hit);
        Object* click = Bubble<PointerClickHandler>(hit);
        // An object that only handles clicks still counts as pressed. The two may differ: with a
        // down handler on a child and a click handler on its parent, the child is pressed and the
        // parent gets the click.
        f.pressed = down ? down : click;
        f.clickTarget = click;
        f.eligibleForClick = true;
        f.dragged = Bubble<DragHandler>(hit);
        // A press anywhere but on the focused input takes the keyboard away from it.
        if (TextInput* in = TextInput::FocusedInput(); in && &in->object() != f.pressed.Get()) in->Blur();
        const PointerEvent e = MakeEvent(id, f, pos, delta, hit);
        Move(f, e, hit);
        Send<PointerDownHandler>(down, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(e); });
        Send<InitializePotentialDragHandler>(
            f.dragged.Get(), "OnInitializePotentialDrag",
            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
        return;
    }
    auto it = fingers_.find(id);
    // Moves and releases of a finger whose press is not on record are ignored.
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    Object* current = Raycast(pos);
    if (phase == 1) {
        if (pos == f.last) return;
        f.last = pos;
        // Measured from the press, not from the last move, so slow steps add up: with a threshold
        // of 10, a press at (0, 0) becomes a drag at (6, 8).
        if (f.dragged && !f.dragging && glm::distance(pos, f.pressPosition) >= dragThreshold) {
            // Set before the event is built, so OnBeginDrag already sees `dragging`; the same move
            // then goes on to send the first OnDrag.
            f.dragging = true;
            const PointerEvent e = MakeEvent(id, f, pos, delta, current);
            Send<BeginDragHandler>(f.dragged.Get(), "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
            // A drag by something else (a scroll view behind a button) takes the press from what was pressed.
            if (f.pressed.Get() != f.dragged.Get()) {
                Send<PointerUpHandler>(f.pressed.Get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
                // An object that takes both the press and the drag never gets here: it stays
                // eligible, and a release over it still clicks after the drag.
                f.eligibleForClick = false;
                f.pressed = nullptr;
                f.clickTarget = nullptr;
            }
        }
        // Built anew, since the block above may have cleared `pressed`, which its own event still
        // names.
        const PointerEvent e = MakeEvent(id, f, pos, delta, current);
        Move(f, e, current);
        if (f.dragging) Send<DragHandler>(f.dragged.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
        return;
    }
    // Up or cancelled: the finger's story ends here whatever the handlers do.
    Finger done = f;
    // Erasing ends the life of `f`, so everything below works on the copy.
    fingers_.erase(it);
    const bool canceled = phase == 3;
    const PointerEvent e = MakeEvent(id, done, pos, delta, current);
    Send<PointerUpHandler>(done.pressed.Get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // The click target is looked up again under the release point: pressing a button's icon and
    // letting go on its caption clicks, letting go on a neighbour does not.
    if (!canceled && done.eligibleForClick && done.clickTarget &&
        Bubble<PointerClickHandler>(current) == done.clickTarget.Get())
        Send<PointerClickHandler>(done.clickTarget.Get(), "OnPointerClick",
                                  [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (done.dragging) {
        // A cancelled finger gives no click and no drop, but up, end of drag and exit are still
        // sent, so handlers can leave their pressed or dragging state.
        if (!canceled) Send<DropHandler>(Bubble<DropHandler>(current), "OnDrop", [&](DropHandler& h) { h.OnDrop(e); });
        Send<EndDragHandler>(done.dragged.Get(), "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(e); });
    }
    Send<PointerExitHandler>(done.entered.Get(), "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(e); });
}

void WidgetSystem::Pointers() {
    // Without fingers there is nothing to hit: the layout waits for drawing.
    if (Input::Touches().empty() && fingers_.empty()) return;
    for (const Touch& t : Input::Touches()) {
        // A resting finger costs no layout pass; it still counts as reported in the loop at the
        // end, so it is not cancelled.
        if (t.phase == TouchPhase::Stationary) continue;
        // Each finger sees what the handlers of the one before changed (a dragged button that lets
        // pointers through, a panel that opened).
        Layout();
        Collect();
        switch (t.phase) {
            case TouchPhase::Began:
                Handle(t.fingerId, 0, t.position, t.deltaPosition);
                break;
            case TouchPhase::Moved:
                Handle(t.fingerId, 1, t.position, t.deltaPosition);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Handle(t.fingerId, 2, t.position, t.deltaPosition);
                break;
            case TouchPhase::Canceled:
                Handle(t.fingerId, 3, t.position, t.deltaPosition);
                break;
        }
    }
    // Fingers the input no longer reports (all released at a pause) end without a click.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        const int id = it->first;
        // Steps on before Handle erases this entry; erasing from a map leaves iterators to the
        // other entries valid.
        ++it;
        const bool reported = std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                          [&](const Touch& t) { return t.fingerId == id; });
        if (!reported) {
            Layout();
            Collect();
            auto f = fingers_.find(id);
            Handle(id, 3, f->second.last, glm::vec2(0));
        }
    }
}

void WidgetSystem::Draw(bool toScreen) {
    Layout();
    Collect();
    const float dt = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    // Done ahead of both branches and for skipped items too, so fades take the same time whether
    // or not they are drawn.
    for (const Item& i : items_) i.graphic->StepFade(dt, unscaled);

    const int width = render::Screen::Width(), height = render::Screen::Height();
    render::Draw2D& d = render::Draw2D::Get();
    if (toScreen) {
        d.Begin(width, height);
        paint::Recording& rec = recording_;
        rec.Clear();
        paint::Record(&rec);
        for (const Item& i : items_) {
            if (i.alpha <= 0) continue;
            if (i.clipped && i.clip.Empty()) continue;
            // `clip` is an index into `clips`, -1 for none. Only the last entry is compared, so
            // clips A, A, B, A are stored as three entries with indexes 0, 0, 1, 2.
            if (!i.clipped)
                rec.clip = -1;
            else if (rec.clips.empty() || !(rec.clips.back() == i.clip))
                rec.clips.push_back(i.clip), rec.clip = int(rec.clips.size()) - 1;
            else
                rec.clip = int(rec.clips.size()) - 1;
            Graphic* g = i.graphic;
            RunMoment(*g, "drawing",
                      [&] { g->Paint(i.rt->LocalToScreen(), i.rt->LocalRect(), Color(1, 1, 1, i.alpha)); });
        }
        // Ends the recording, so later painting does not land in the canvases' list.
        paint::Record(nullptr);
    } else {
        // No picture, but labels still lay out (the test driver reads them).
        for (const Item& i : items_)
            if (auto* l = dynamic_cast<Label*>(i.graphic)) RunMoment(*l, "layout", [&] { l->Layout(); });
    }

    // The immediate pass is recorded too, and everything is sent at the end: every glyph of the frame
    // is in the atlas before anything draws, and the panels' runs group like the canvases'.
    guiRecording_.Clear();
    if (toScreen) paint::Record(&guiRecording_);
    // Drawn again for a picture, the immediate pass sees no finger: a press already counted stays one.
    Gui::BeginFrame(toScreen, width, height, !Engine::Current().Redrawing());
    Engine::Current().world().ForEachActive("OnImmediateDraw", [](Component& c) { c.OnImmediateDraw(); });
    Gui::EndFrame();
    paint::Record(nullptr);
    if (toScreen) {
        // Canvases first, so the immediate pass lies on top of them.
        recording_.Submit();
        guiRecording_.Submit();
        d.End();
        drawCalls_ = d.DrawCalls();
    }
}

}  // namespace engine::widgets
