/*
 * A dialog passes to PopUp with an empty button list; an amount passes to PopUpScript, after its
 * owner is spawned if no instance exists.
 */
#include "ui/ui_stock_hooks.h"

#include "ui/pop_up.h"
#include "ui/pop_up_script.h"

namespace ui {

void UiStockHooks::ShowDialog(const std::string& title, const std::string& message) {
    PopUp::Display(title, message, {});
}

void UiStockHooks::ShowAmount(ConsumableType type, int64_t amount) {
    if (!PopUpScript::Instance()) engine::SceneLoader::Spawn(engine::Template{kBannerOwner});
    PopUpScript::IncrementConsumable(type, static_cast<int>(amount));
}

}  // namespace ui
