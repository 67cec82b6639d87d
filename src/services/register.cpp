#include "services/register.h"

#include "engine/scene/type.h"
#include "platform/house_ads.h"
#include "services/ad_script.h"
#include "services/game_center_manager.h"
#include "services/internet_date_time.h"

void RegisterServiceTypes() {
    auto& reg = engine::TypeRegistry::Get();
    reg.Component<InternetDateTime>("InternetDateTime");
    reg.Component<GameCenterManager>("GameCenterManager");
    reg.Component<AdScript>("AdScript");
    platform::RegisterHouseAdTypes();
}
