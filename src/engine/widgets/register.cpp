/*
 * Binds names to the widget types, their enum values and their records in the shared TypeRegistry,
 * and sets the loader that Assets uses for fonts. A separate function adds the WidgetSystem to a
 * given engine.
 */
#include "engine/widgets/register.h"

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/widget_system.h"

namespace engine {

void RegisterWidgetTypes() {
    using namespace widgets;
    auto& r = TypeRegistry::Get();
    // Each number must match the enumerator its name stands for; a change to an enum has to be
    // repeated here.
    r.Enum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"Expand", 2}});
    r.Enum<ImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    // The same numbering as in paint::Filled, which treats 0 and 1 as the two straight fills and
    // anything else as radial.
    r.Enum<FillMethod>("FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    render::RegisterTextEnums();
    // LayoutText keeps all lines with Overflow, drops those that do not fit in height with the
    // other two, and marks the last kept line with Ellipsis.
    r.Enum<TextOverflow>("TextOverflow", {{"Overflow", 0}, {"Truncate", 1}, {"Ellipsis", 2}});
    r.Enum<Transition>("Transition", {{"None", 0}, {"ColorTint", 1}});
    r.Enum<ContentType>("ContentType", {{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2}});
    r.Enum<GridConstraint>("GridConstraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    r.Enum<FitMode>("FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    r.Enum<MovementType>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    r.Record<ColorBlock>("ColorBlock");
    r.Record<GuiStyle>("GuiStyle");
    r.Record<GuiSkin>("GuiSkin");

    r.Component<Canvas>("Canvas");
    r.Component<RectTransform>("RectTransform");
    r.Component<CanvasGroup>("CanvasGroup");
    r.Component<RectMask>("RectMask");
    r.Component<Image>("Image");
    r.Component<RawImage>("RawImage");
    r.Component<Label>("Label");
    r.Component<Button>("Button");
    r.Component<TextInput>("TextInput");
    r.Component<HorizontalLayout>("HorizontalLayout");
    r.Component<VerticalLayout>("VerticalLayout");
    r.Component<GridLayout>("GridLayout");
    r.Component<LayoutElement>("LayoutElement");
    r.Component<ContentSizeFitter>("ContentSizeFitter");
    r.Component<ScrollRect>("ScrollRect");

    // Stores a function only; the font is read when the loader is called with a path.
    Assets::SetLoader<render::Font>([](const std::string& path) { return render::Font::Load(path); });
}

void InstallWidgets(Engine& engine) { engine.AddSystem<widgets::WidgetSystem>(); }

}  // namespace engine
