#include "level/register.h"

#include "engine/scene/type.h"
// Cameras, dressing and music.
#include "level/camera/camera_controller.h"
#include "level/camera/camera_gyro.h"
#include "level/camera/follow.h"
#include "level/camera/parallax_control.h"
#include "level/dressing/level_setup.h"
#include "level/dressing/mood_sky.h"
#include "level/dressing/music_update.h"

namespace level {

void RegisterLevelTypes() {
    auto& r = engine::TypeRegistry::Get();
    // Cameras, dressing and music.
    r.Component<CameraController>("CameraController");
    r.Component<CameraGyro>("CameraGyro");
    r.Component<Follow>("Follow");
    r.Component<ParallaxControl>("ParallaxControl");
    r.Component<LevelSetup>("LevelSetup");
    r.Component<MusicUpdate>("MusicUpdate");
    r.Component<MoodSky>("MoodSky");
    r.Record<LevelDressing>("LevelDressing");
}

}  // namespace level
