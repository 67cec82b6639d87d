#pragma once
// The Animator: runs a controller's state machines on its object, blends their clips and writes the
// result onto the objects below it, in the animation phase of each frame.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/players.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;      ///< "Run"
    std::string fullPath;  ///< "Base.Run"
    /// Whole loops and the fraction of the current one: keeps growing past 1 on a looping state.
    float normalizedTime = 0;
    float length = 0;  ///< Seconds of one loop at speed 1.
    float speed = 1;   ///< The state's speed.
    float speedMultiplier = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

class Animator : public Component, public animation::Player {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;  ///< Multiplies every state's speed.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static void Describe(engine::Type<Animator>& type);
    Animator();
    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Jumps to a state at once (`layer` -1: the first layer that has it).
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Blends into a state over `duration` seconds.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Advances by `dt` seconds and writes the pose (the system calls it each frame).
    void Step(float dt);

    // For the content: "Play" and "SetTrigger" by name, so that buttons and events can drive animators.
    void PlayState(std::string state) { Play(state); }
    void SetTriggerNamed(std::string name) { SetTrigger(name); }

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct StateRun {
        int state = -1;
        double time = 0, previous = 0;  // normalized
    };
    struct LayerRun {
        StateRun current, next;
        bool transitioning = false;
        bool started = false;
        float elapsed = 0, duration = 0;
        float weight = 1;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // per state
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Advance(float gameDt, float realDt) override;

    bool Ready() const;
    void EnsureReady();
    int Param(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& what) const;
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    bool StateLoops(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const StateRun& run) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool ExitReached(const AnimatorTransition& t, int layer, const StateRun& run) const;
    void Enter(int layer, int state, double normalizedTime);
    void Exit(int layer, const StateRun& run);
    void StartTransition(int layer, const AnimatorTransition& t);
    void StartTransitionTo(int layer, int state, float seconds, double offset);
    void CheckTransitions(int layer);
    void Samples(int layer, const StateRun& run, float weight, std::vector<animation::ClipSample>& out) const;
    bool StillHere() const;
    template <class F>
    void EachBehaviour(int layer, int state, F&& f);

    std::shared_ptr<AnimatorController> bound_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::unique_ptr<animation::PoseBinder> binder_;
    animation::Pose pose_, layerPose_;
    std::vector<animation::ClipSample> samples_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
