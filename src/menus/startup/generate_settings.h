#pragma once
// The first-run options and the ones applied at every start: camera option 0 and High quality when
// absent, then the stored quality, 30 frames a second, and the cameras' finishing look at High only.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class GenerateSettings : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 30;

    static void Describe(engine::Type<GenerateSettings>&) {}
    void OnFirstRun() override;
};
