#pragma once
// A splash screen: a cover image fades out over the picture and back in while the next scene loads
// behind it, held back until the cover is opaque again. "Splash 1" always leads to "Splash 2"; a later
// splash leads `lvlIndex` build positions ahead, one more past the intro once the tutorial was entered
// when `bypassHq` is set.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class SplashScript : public engine::Component {
public:
    /// Seconds; each fade takes half of it.
    float splashTimer = 2;
    engine::Ref<engine::widgets::Image> _image;
    int lvlIndex = 1;
    /// Waits splashTimer and switches without fading.
    bool noFadeOut = false;
    /// Fades only; loads nothing.
    bool noLevelTransition = false;
    bool bypassHq = false;

    static void Describe(engine::Type<SplashScript>& t);
    void OnFirstRun() override;

    /// The scene this splash leads to, from the active scene.
    std::string NextSceneName() const;

private:
    engine::Routine Splash();
    engine::Routine FadeOutAndIn();
};
