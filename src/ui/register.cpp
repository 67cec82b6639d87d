/*
 * Makes the interface types known to the engine's type registry and connects the stock code to the
 * interface. RegisterUiTypes enters enums, plain records and components under fixed names and sets
 * the loader for block conditions; it creates no component itself. InstallStockHooks is a separate
 * step that puts the interface's hook object in place.
 */
#include "ui/register.h"

#include "core/stock_hooks.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"
#include "ui/alpha_ping_pong.h"
#include "ui/block_button.h"
#include "ui/block_conditions.h"
#include "ui/button_aids.h"
#include "ui/call_pop_up.h"
#include "ui/close_by_time.h"
#include "ui/curve_animation.h"
#include "ui/hint.h"
#include "ui/hud_coin.h"
#include "ui/increment_banner_script.h"
#include "ui/indent_by_height_fitter.h"
#include "ui/log_viewer.h"
#include "ui/menu_input.h"
#include "ui/mono_event_trigger.h"
#include "ui/multipage_window.h"
#include "ui/paginator_control.h"
#include "ui/pop_up.h"
#include "ui/pop_up_banner.h"
#include "ui/pop_up_controller.h"
#include "ui/pop_up_script.h"
#include "ui/showcase.h"
#include "ui/size_animations.h"
#include "ui/stop_interaction_update.h"
#include "ui/transform_animation.h"
#include "ui/ui_stock_hooks.h"
#include "ui/update_quantity.h"

namespace ui {

void RegisterUiTypes() {
    auto& r = engine::TypeRegistry::Get();
    // These numbers are this enum's own and don't carry over to UpdateQuantity.Products: 2 is Slow
    // here but Star there, and Shield is 3 here while PowerShield is 6 there.
    r.Enum<ConsumableType>(
        "ConsumableType",
        {{"Coin", 0}, {"Checkpoint", 1}, {"Slow", 2}, {"Shield", 3}, {"Fast", 4}, {"Teleport", 5}, {"SkipStage", 6}});
    // Coin and Checkpoint are the only entries whose numbers agree with ConsumableType, so a value
    // must be converted by meaning, not cast.
    r.Enum<UpdateQuantity::Products>("UpdateQuantity.Products", {{"Coin", 0},
                                                                 {"Checkpoint", 1},
                                                                 {"Star", 2},
                                                                 {"Character", 3},
                                                                 {"SkipLevel", 4},
                                                                 {"PowerSlow", 5},
                                                                 {"PowerShield", 6},
                                                                 {"PowerFast", 7},
                                                                 {"PowerTeleport", 8}});
    r.Enum<HudCoin::type>("HudCoin.type", {{"coin", 0}, {"checkpoint", 1}});
    r.Enum<IndentByHeightFitter::Edge>("IndentByHeightFitter.Edge", {{"Left", 0}, {"Right", 1}});
    r.Record<Torvane::PopUp::PopUpDetails>("PopUpDetails");
    // Its description covers text, background and color but not the action, which only code can
    // set. A button without an action just closes the dialog.
    r.Record<Torvane::PopUp::EventButtonDetails>("EventButtonDetails");
    // The remembered label height is not among the described fields, since the controller measures
    // it at the first show.
    r.Record<Torvane::PopUp::ButtonInfo>("ButtonInfo");
    r.Record<Torvane::PopUp::PopUpModels>("PopUpModels");
    // The element type of PopUpScript's incrementBanners, which pairs a consumable with the banner
    // that shows it.
    r.Record<PopUpScript::Increment>("PopUpScript.Increment");
    r.Record<IncrementBannerScript::Axes>("IncrementBannerScript.Axes");
    r.Record<IncrementBannerScript::Positions>("IncrementBannerScript.Positions");

    r.Component<Torvane::PopUp::PopUpController>("PopUpController");
    // This is the global dialog catalogue class; the controller above lives in the namespace
    // Torvane::PopUp, which shares its name.
    r.Component<PopUp>("PopUp");
    r.Component<StopInteractionUpdate>("StopInteractionUpdate");
    r.Component<LogViewer>("LogViewer");
    r.Component<PopUpScript>("PopUpScript");
    r.Component<Torvane::PopUpBanner::PopUpBanner>("PopUpBanner");
    r.Component<IncrementBannerScript>("IncrementBannerScript");
    r.Component<TransformAnimation>("TransformAnimation");
    r.Component<SizeLerpAnimation>("SizeLerpAnimation");
    r.Component<SizePingPongAnimation>("SizePingPongAnimation");
    r.Component<SizePingPongButtonAnimation>("SizePingPongButtonAnimation");
    r.Component<AlphaPingPong>("AlphaPingPong");
    r.Component<CurveAnimation>("CurveAnimation");
    r.Component<UpdateQuantity>("UpdateQuantity");
    r.Component<HudCoin>("HudCoin");
    r.Component<Hint>("Hint");
    r.Component<IndentByHeightFitter>("IndentByHeightFitter");
    r.Component<MonoEventTrigger>("MonoEventTrigger");
    r.Component<CallPopUp>("CallPopUp");
    r.Component<CloseByTime>("CloseByTime");
    r.Component<TwiceScript>("TwiceScript");
    r.Component<AssignClickSoundToButton>("AssignClickSoundToButton");
    r.Component<OpenFacebookPage>("OpenFacebookPage");
    r.Component<MultipageWindow>("MultipageWindow");
    r.Component<PageBullets>("PageBullets");
    r.Component<UiShowcase>("UiShowcase");

    // The world map's input and tab bar.
    r.Record<PaginatorPage>("PaginatorPage");
    r.Component<MenuInput>("MenuInput");
    r.Component<PaginatorControl>("PaginatorControl");
    // Self-blocking buttons and their conditions.
    r.Record<Torvane::BlockConditions::CharacterCondition>("CharacterCondition");
    // Conditions get a loader function in the asset system instead of a registry entry, unlike the
    // character condition record above.
    engine::Assets::SetLoader<Torvane::BlockConditions::Condition>(Torvane::BlockConditions::LoadCondition);
    r.Component<BlockButton>("BlockButton");
    r.Component<BlockButtonWithMessage>("BlockButtonWithMessage");
}

// Ownership of the new hooks passes to StockHooks with the unique_ptr, so nothing here keeps a
// pointer to them.
void InstallStockHooks() { core::StockHooks::Set(std::make_unique<UiStockHooks>()); }

}  // namespace ui
