#pragma once
// The moving surface of a conveyor belt: its texture slides by scrollSpeed per second, counted from
// the level's start.
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class RotateEsteiraOffset : public engine::Component {
public:
    float scrollSpeed = 0.5f;  ///< texture widths per second
    /// Its own renderer (or the first below it) unless given.
    engine::Ref<engine::render::Renderer> rend;

    static void Describe(engine::Type<RotateEsteiraOffset>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;

private:
    double startedAt_ = 0;
};
