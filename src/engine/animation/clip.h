#pragma once
// Animation clips: curves bound to objects under the animated one by relative path ("Armature/Hips")
// and a property, rotations as quaternion keys, and events that call an operation by name on the
// animated object. From YAML (clips/x.yaml) or from a glTF model (models/knight.glb#Run).
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/animation/curve.h"
#include "engine/scene/type.h"

namespace engine {

/// What a clip does past its end when played on its own (the legacy Animation component).
enum class ClipWrap { Once, Loop, PingPong, ClampForever };

enum class ClipProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,
    Float,     ///< A registered component property.
    Rotation,  ///< Quaternion keys.
};

struct ClipCurve {
    /// Relative to the animated object; empty for the object itself. A path that starts with the animated
    /// object's own name also finds it (models' clips start at their top node).
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    const AnimatableFloat* animatable = nullptr;  ///< For ClipProperty::Float.
    Curve curve;
};

struct QuatKey {
    float time = 0;
    glm::quat value{1, 0, 0, 0};
};

struct ClipRotation {
    std::string path;
    std::vector<QuatKey> keys;  ///< Sorted by time; slerped between.
    bool step = false;          ///< Holds each key until the next.
    glm::quat Sample(float t) const;
};

struct ClipEvent {
    float time = 0;
    std::string call;  ///< "Type.Operation" or "Operation".
    OperationArg arg;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  ///< Seconds.
    ClipWrap wrap = ClipWrap::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipRotation> rotations;
    std::vector<ClipEvent> events;  ///< Sorted by time.

    bool Loops() const { return wrap == ClipWrap::Loop || wrap == ClipWrap::PingPong; }
    /// Sets the length to the last key or event when none was given; sorts events.
    void Finish();

    /// From YAML text (`file` names it in errors). Throws ContentError.
    static AnimationClip FromYaml(const YAML::Node& root, const std::string& file);
};

/// A clip's own time, for a time that runs on from its start, under a wrap.
float ClipLocalTime(ClipWrap wrap, float length, double t);

/// The events whose times lie in [from, to) of a playback that runs on from the clip's start
/// (loops count again for looping clips; a clip that stops at its end includes an event at its end once).
void CollectClipEvents(const AnimationClip& clip, double from, double to, bool loops,
                       std::vector<const ClipEvent*>& out);

/// Every clip of a glTF model (.glb or .gltf), by name, with paths from the model's top nodes.
std::vector<std::shared_ptr<AnimationClip>> LoadGltfClips(const std::string& fullPath);

}  // namespace engine
