#pragma once
// The sky of a mood: the gradient behind every camera that clears to the sky, kept on whichever camera
// draws (the intro camera, the rig's, the snapshot's).
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class MoodSky : public engine::Component {
public:
    engine::Color skyTop{0.35f, 0.6f, 0.95f, 1}, skyBottom{0.85f, 0.93f, 1.0f, 1};

    static void Describe(engine::Type<MoodSky>& t) {
        t.Field("skyTop", &MoodSky::skyTop);
        t.Field("skyBottom", &MoodSky::skyBottom);
    }

protected:
    void OnEnable() override { Apply(); }
    void OnAfterFrame(float) override { Apply(); }

private:
    void Apply();
};
