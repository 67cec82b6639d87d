#pragma once
// The interface kit's types, and the stock's calls into its dialogs and banners.
namespace ui {

void RegisterUiTypes();
/// Lets the stock open its dialogs and queue its amount banners through this kit.
void InstallStockHooks();

}  // namespace ui
