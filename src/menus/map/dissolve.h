#pragma once
// Dissolving things away on the map: the padlock's dissolve on request, which enters its world when
// done, and a dissolve that starts with the scene.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;

/// The material's "_DissolvePower" for a slice amount (0 whole, falling as it dissolves).
inline float DissolvePower(float sliceAmount) { return sliceAmount * 0.7833269f + 0.65f; }

class DissolveOnClick : public engine::Component {
public:
    static constexpr float kDone = 0.2f;  ///< power below which the thing is gone

    engine::Color dissolveEmissionColor{1.0f, 0.78f, 0.25f, 1.0f};
    /// Slice units per second of game time.
    float dissolveSpeed = 0.1f;
    float sliceAmount = 0;
    bool dissolve = false;
    /// The hub whose world, the one this padlock closes, is entered afterwards.
    engine::Ref<WorldMove> wm;

    void Dissolve();

    static void Describe(engine::Type<DissolveOnClick>& t);

protected:
    void OnFrame(float dt) override;

private:
    /// The hub's world whose padlock this is (it, above or below it), or -1.
    int32_t PadlockWorld(const WorldMove& hub) const;
};

class DissolveOnSceneLoad : public engine::Component {
public:
    static constexpr float kDone = -0.5f;

    float dissolveSpeed = 0.1f;
    float sliceAmount = 0;
    bool dissolve = false;

    static void Describe(engine::Type<DissolveOnSceneLoad>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
};
