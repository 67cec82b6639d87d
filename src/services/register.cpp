/*
 * Connects the services to the rest of the game through two separate calls. One enters the
 * component types in the engine's type registry, and the other installs the object that receives
 * the stock's calls about coins and stars.
 */
#include "services/register.h"

#include "engine/scene/type.h"
#include "platform/house_ads.h"
#include "platform/system_notification.h"
#include "services/ad_script.h"
#include "services/game_center_manager.h"
#include "services/game_center_register_control.h"
#include "services/game_center_tracker.h"
#include "services/internet_date_time.h"
#include "services/pop_up_event_handler.h"
#include "services/push_consent.h"
#include "ui/ui_stock_hooks.h"

// Each string is the name a type is registered under, so renaming a class in code does not change
// it. The house ad and system notification types are entered by their own platform functions.
void RegisterServiceTypes() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Component<InternetDateTime>("InternetDateTime");
    reg.Component<GameCenterManager>("GameCenterManager");
    reg.Component<GameCenterTracker>("GameCenterTracker");
    reg.Component<AdScript>("AdScript");
    // Prompts, push and privacy consent
    reg.Component<PopUpEventHandler>("PopUpEventHandler");
    reg.Component<RateUs>("RateUs");
    reg.Component<PushInitializer>("PushInitializer");
    reg.Component<PushTracker>("PushTracker");
    reg.Component<GdprScript>("GdprScript");
    platform::RegisterHouseAdTypes();
    platform::RegisterSystemNotificationTypes();
}

namespace {

// Overrides only these two calls; the others keep the behaviour of ui::UiStockHooks.
class ServiceStockHooks : public ui::UiStockHooks {
public:
    void CoinsSpent() override { GameCenterRegisterControl::RegisterCoinSpentProgress(); }
    void StarsEarned() override { GameCenterRegisterControl::RegisterStarProgress(); }
};

}  // namespace

// Ownership of the new hooks object passes to core::StockHooks.
void InstallServiceStockHooks() { core::StockHooks::Set(std::make_unique<ServiceStockHooks>()); }
