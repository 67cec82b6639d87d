#pragma once
namespace engine {
class Engine;

/// Components and enumerations of the interface widgets, and the font loader.
void RegisterWidgetTypes();
/// Adds the widgets' system (layout, pointers, drawing the canvases, the immediate-mode pass).
void InstallWidgets(Engine& engine);
}  // namespace engine
