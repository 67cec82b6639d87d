/*
 * Derives the texture offset from elapsed game time on each frame instead of adding up steps, so
 * uneven frames cause no drift.
 */
#include "level/traps/rotate_esteira_offset.h"

#include "engine/scene/codec.h"
#include "engine/time/time.h"

void RotateEsteiraOffset::Describe(engine::Type<RotateEsteiraOffset>& t) {
    t.Field("scrollSpeed", &RotateEsteiraOffset::scrollSpeed);
    t.Field("rend", &RotateEsteiraOffset::rend);
}

void RotateEsteiraOffset::OnFirstRun() {
    if (!rend) rend = object().GetInChildren<engine::render::Renderer>();
    startedAt_ = engine::Time::GameTime();
}

void RotateEsteiraOffset::OnFrame(float) {
    if (!rend) return;
    // With scrollSpeed 0.5, three seconds after the first run give an offset of 1.5.
    const auto t = static_cast<float>(engine::Time::GameTime() - startedAt_);
    rend->GetMaterial(0).textureOffset = {t * scrollSpeed, 0};
}
