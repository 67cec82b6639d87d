#pragma once
// A level's light, sky, background and clouds by its mood, its weather and thunder, and the props that
// the quality option shows.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class LevelSetup : public engine::Component {
public:
    engine::Ref<engine::Object> particlesParent;

    engine::Object* ParticlesParent() const { return particlesParent.Get(); }
    bool ThunderAllowed() const { return thunderAllowed_; }
    void SetThunderAllowed(bool v) { thunderAllowed_ = v; }
    void SetQualityssets();

    static void Describe(engine::Type<LevelSetup>& t);

protected:
    bool thunderAllowed_ = false;
};
