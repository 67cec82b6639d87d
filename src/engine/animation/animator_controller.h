#pragma once
// The state machine that an Animator runs, from YAML (controllers/x.yaml):
//   parameters:
//     Speed: float                       # float, int, bool or trigger
//     Grounded: {type: bool, default: true}
//   layers:
//     - name: Base                       # layer 0 always weighs 1
//       default: Idle                    # the first state when not given
//       states:
//         - name: Idle
//           clip: clips/idle.yaml
//           transitions:
//             - {to: Run, when: [Speed > 0.1], duration: 0.15}
//         - name: Locomotion
//           blend: {parameter: Speed, motions: [{clip: a.yaml, threshold: 0}, {clip: b.yaml, threshold: 5}]}
//           speed: 1
//           speedParameter: RunSpeed     # a float that multiplies the speed
//           loop: true                   # the clip's own setting when not given
//       anyState:
//         - {to: Death, when: [DeathBegin], duration: 0.1}
//     - {name: Hurt, weight: 0, blending: additive, states: [...]}
// Conditions: "P > 1", "P < 1", "P == 2", "P != 2" (floats and ints), "P" (a bool is true, a trigger is
// set), "!P" (a bool is false); or {parameter, mode: Greater|Less|Equals|NotEqual|If|IfNot, threshold}.
// A transition: to (a state, or Exit for the default state), when, hasExitTime, exitTime (normalized;
// giving it implies hasExitTime), duration (seconds; of the source's length with fixedDuration false),
// offset (normalized start of the destination), canTransitionToSelf (any state only, default false).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  ///< A state of the same layer.
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = false;
};

struct BlendMotion {
    std::shared_ptr<AnimationClip> clip;
    float threshold = 0;
};

struct BehaviourEntry {
    std::string type;
    const StateBehaviourType* kind = nullptr;
    YAML::Node fields;  ///< Without "type".
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  ///< Or a blend of motions:
    std::vector<BlendMotion> motions;     ///< Sorted by threshold.
    int blendParameter = -1;
    float speed = 1;
    int speedParameter = -1;
    int loop = -1;  ///< -1: as the clip says.
    std::vector<AnimatorTransition> transitions;
    std::vector<BehaviourEntry> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    bool additive = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    std::string path;  ///< The content path, for messages.
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view name) const;
    /// Throws ContentError.
    static std::shared_ptr<AnimatorController> FromYaml(const YAML::Node& root, const std::string& file);
};

}  // namespace engine
