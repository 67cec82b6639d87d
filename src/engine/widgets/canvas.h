#pragma once
// A canvas: the root of a tree of widgets, drawn over the screen in order of `sortOrder` (higher on
// top). Its scaler maps the reference canvas to the window: with `matchWidthOrHeight` 0 the width
// decides, with 1 the height, between them a blend in log space. `Expand` keeps the whole reference
// canvas on screen at every shape, the spare room going to the longer side.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace engine::widgets {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

class Canvas : public Component {
public:
    int sortOrder = 0;
    /// A canvas inside another draws in its own place in the order only when this is set.
    bool overrideSorting = false;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{960, 540};
    float matchWidthOrHeight = 0.5f;
    /// Pixels per unit in ConstantPixelSize.
    float scaleFactor = 1;

    static void Describe(engine::Type<Canvas>& t);

    /// Pixels per canvas unit for a screen of this many pixels.
    float ScaleFor(glm::vec2 screen) const;
    /// The canvas in its own units, for the current screen.
    glm::vec2 Size() const;
    /// Pixels per canvas unit now.
    float Scale() const;
    /// True for a canvas drawn on its own (no canvas above it, or `overrideSorting`).
    bool IsRoot() const;

    /// Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::widgets
