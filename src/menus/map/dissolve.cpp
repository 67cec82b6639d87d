#include "menus/map/dissolve.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "menus/map/world_move.h"

namespace {

void SetOnRenderers(engine::Component& c, auto&& set) {
    for (auto* r : c.object().GetAllInChildren<engine::render::Renderer>(true)) set(*r);
}

}  // namespace

void DissolveOnClick::Describe(engine::Type<DissolveOnClick>& t) {
    t.Field("dissolveEmissionColor", &DissolveOnClick::dissolveEmissionColor)
        .Field("dissolveSpeed", &DissolveOnClick::dissolveSpeed)
        .Field("wm", &DissolveOnClick::wm)
        .Operation("Dissolve", &DissolveOnClick::Dissolve);
}

void DissolveOnClick::Dissolve() {
    SetOnRenderers(*this, [this](engine::render::Renderer& r) {
        r.SetColor("_DissolveEmissionColor", dissolveEmissionColor);
        r.SetFloat("_DissolveEmissionThickness", -0.05f);
    });
    SetEnabled(true);
    dissolve = true;
    sliceAmount = 0;
}

void DissolveOnClick::OnFrame(float dt) {
    if (!dissolve) return;
    sliceAmount -= dt * dissolveSpeed;
    float power = DissolvePower(sliceAmount);
    SetOnRenderers(*this, [power](engine::render::Renderer& r) { r.SetFloat("_DissolvePower", power); });
    if (power >= kDone) return;
    dissolve = false;
    // A tap that entered the castle while the padlock was melting has already opened it.
    WorldMove* hub = wm ? wm.Get() : WorldMove::Existing();
    if (hub && !hub->isLookingLevels) hub->EnterWorld();
    SetEnabled(false);
}

void DissolveOnSceneLoad::Describe(engine::Type<DissolveOnSceneLoad>& t) {
    t.Field("dissolveSpeed", &DissolveOnSceneLoad::dissolveSpeed);
}

void DissolveOnSceneLoad::OnFirstRun() {
    dissolve = true;
    sliceAmount = 0;
}

void DissolveOnSceneLoad::OnFrame(float dt) {
    if (!dissolve) return;
    sliceAmount -= dt * dissolveSpeed;
    float power = DissolvePower(sliceAmount);
    SetOnRenderers(*this, [power](engine::render::Renderer& r) { r.SetFloat("_DissolvePower", power); });
    if (power < kDone) dissolve = false;
}
