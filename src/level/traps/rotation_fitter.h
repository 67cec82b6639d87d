#pragma once
// For an interface element turned by 90 degrees: its rectangle takes the canvas's height as its width
// and the canvas's width as its height, so that turned it fills the canvas.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/rect_transform.h"

class RotationFitter : public engine::Component {
public:
    engine::Ref<engine::widgets::RectTransform> canvasTransform;  ///< found when created

    static void Describe(engine::Type<RotationFitter>&) {}

protected:
    void OnCreate() override;
    void OnFirstRun() override { Fit(); }
    void OnFrame(float) override { Fit(); }

private:
    void Fit();
};
