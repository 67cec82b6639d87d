#include "level/register.h"

#include "engine/scene/type.h"
#include "level/hud/death_panel.h"
#include "level/hud/hud_showcase.h"
#include "level/hud/level_call.h"
#include "level/hud/minimap.h"
#include "level/hud/power_ups.h"
#include "level/share/screen_capture.h"
#include "level/share/share_image.h"
#include "platform/share_sheet.h"

namespace level {

void RegisterLevelTypes() {
    auto& r = engine::TypeRegistry::Get();

    // HUD: power-ups, death panel, minimap, jump meter, graveyard; the death snapshot and its sharing.
    r.Enum<PowerUp>("PowerUp", {{"Fast", 0}, {"Teleport", 1}, {"Slow", 2}, {"Shield", 3}, {"None", 4}});
    r.Component<PowerUpManager>("PowerUpManager");
    r.Component<PowerUpButtons>("PowerUpButtons");
    r.Component<PowerUpSlot>("PowerUpSlot");
    r.Component<DeathPanel>("DeathPanel");
    r.Component<DeathCounter>("DeathCounter");
    r.Component<LevelCall>("LevelCall");
    r.Component<HudShowcase>("HudShowcase");
    r.Component<MinimapControl>("MinimapControl");
    r.Component<JumpHeightMeter>("JumpHeightMeter");
    r.Component<Graveyard>("Graveyard");
    r.Component<TombScript>("TombScript");
    r.Component<ScreenCapture>("ScreenCapture");
    r.Component<ShareImage>("ShareImage");
    platform::RegisterShareSheetTypes();
}

}  // namespace level
