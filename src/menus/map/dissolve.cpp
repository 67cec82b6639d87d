/*
 * Drives the dissolve by lowering a slice amount each frame and writing the resulting power to
 * every renderer under the object. The padlock's version waits for Dissolve and, once finished,
 * may enter a world through the hub; the other begins on its first run and simply stops. Both keep
 * going until the power drops below their own kDone.
 */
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
    // OnFrame disables the component at the end of a melt, so a new request has to enable it
    // again.
    SetEnabled(true);
    dissolve = true;
    sliceAmount = 0;
}

void DissolveOnClick::OnFrame(float dt) {
    if (!dissolve) return;
    sliceAmount -= dt * dissolveSpeed;
    // The power starts at 0.65 and passes 0.2 at a slice of about -0.574, so the default speed of
    // 0.1 takes about 5.7 seconds.
    float power = DissolvePower(sliceAmount);
    SetOnRenderers(*this, [power](engine::render::Renderer& r) { r.SetFloat("_DissolvePower", power); });
    if (power >= kDone) return;
    dissolve = false;
    // The padlock opens its own castle, and only while the player still looks at it from outside: one
    // who swiped away during the melt, or already went in, is left where he is.
    WorldMove* hub = wm ? wm.Get() : WorldMove::Existing();
    if (hub && !hub->isLookingLevels && hub->currentScreen == Telas::World && hub->worldIndex == PadlockWorld(*hub))
        hub->EnterWorld();
    SetEnabled(false);
}

int32_t DissolveOnClick::PadlockWorld(const WorldMove& hub) const {
    auto within = [](const engine::Object* o, const engine::Object* root) {
        for (; o; o = o->Parent())
            if (o == root) return true;
        return false;
    };
    // The match works in both directions, as the listed padlock may sit above or below this
    // object. The -1 for no match equals no valid world index, so nothing is entered.
    for (size_t i = 0; i < hub.worlds.size(); ++i) {
        const engine::Object* lock = hub.worlds[i].cadeado.Get();
        if (lock && (within(lock, &object()) || within(&object(), lock))) return static_cast<int32_t>(i);
    }
    return -1;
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
