#pragma once
// The level's checkpoints, the run's snapshot at the last one, and the level clock. A checkpoint
// respawn brings back what the snapshot holds: the clock, the stops and the combos.
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

class ComboCounter;

class CheckpointManager : public engine::Component {
public:
    /// Every object tagged "check" when the manager first ran, by ascending x, with its state.
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> CheckPoints;
    std::vector<int32_t> CheckpointsUsedCount;
    std::shared_ptr<engine::AudioClip> CheckSound;
    engine::Ref<engine::render::ParticleSystem> Confetti;
    engine::Ref<engine::Object> CheckpointBannerAnim;

    /// (x, y) of the last change; (0, 0) means none.
    glm::vec2 CurrentCheckpoint() const { return currentCheckpoint_; }
    void SetCheckpoint(engine::Object& checkpoint, bool activate);
    void ResetAllCheckpoints();
    std::string ConvertChecks() const;
    int GetIndexOfKey(const engine::Object& key) const;

    static void Describe(engine::Type<CheckpointManager>& t);

protected:
    void OnFirstRun() override;

private:
    glm::vec2 currentCheckpoint_{0};
};

class CheckpointTracker : public engine::Component {
public:
    static inline engine::Event<> OnCheckPass, OnCheckUse, OnCheckReset;

    int32_t deaths = 0;
    int32_t stopCount = 0;
    float stoppedTime = 0;
    float ellapsedTime = 0;
    int32_t highCombo = 0;
    std::vector<int32_t> combos;
    engine::Ref<ComboCounter> comboManager;

    void CheckPass();
    void CheckUse();
    void Reset();
    void FullReset();

    static void Describe(engine::Type<CheckpointTracker>& t);

protected:
    void OnFirstRun() override;
    void OnDestroy() override;
};

class ClockScript : public engine::Component {
public:
    float startTime = 0;
    float PlayTime = 0;  ///< game seconds
    engine::Ref<engine::widgets::Label> ClockText;
    bool ControlTime = false;

    void UpdateClock();

    static void Describe(engine::Type<ClockScript>& t);

protected:
    void OnFirstRun() override;
    void OnPhysicsStep(float step) override;
};
