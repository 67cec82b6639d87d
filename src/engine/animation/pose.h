#pragma once
// Sampling clips onto the objects under an animated one: each curve is bound once to a slot (an
// object's property), weighted samples of several clips add up in a pose, and poses blend by layer.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/ref.h"

namespace engine::animation {

struct Pose {
    struct Value {
        glm::vec4 v{0};  ///< x for floats; (x, y, z, w) of a quaternion for rotations.
        float weight = 0;
    };
    std::vector<Value> values;
    void Reset(size_t slots) { values.assign(slots, {}); }
};

/// One clip playing at a local time with a weight.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float weight = 0;
};

class PoseBinder {
public:
    explicit PoseBinder(Object& root) : root_(&root) {}

    size_t SlotCount() const { return slots_.size(); }
    /// Adds `weight` × the clip at `time`; with `additive`, the difference from its first frame.
    void Accumulate(Pose& pose, const ClipSample& s, bool additive = false);
    /// Where a layer 0 pose has less than full weight, the rest comes from the values found at binding.
    void FillDefaults(Pose& pose) const;
    /// Lays `layer` over `base` with a weight: replacing it, or added to it.
    void Blend(Pose& base, const Pose& layer, float weight, bool additive) const;
    /// Writes every slot that the pose has a value for.
    void Apply(const Pose& pose);

private:
    struct Slot {
        Ref<Object> object;
        Ref<Component> component;
        ClipProperty property;
        const AnimatableFloat* animatable = nullptr;
        glm::vec4 initial{0};
        int group = -1;
    };
    struct Group {  // one object's placement, written once per frame
        Ref<Object> object;
        int position[3] = {-1, -1, -1};
        int euler[3] = {-1, -1, -1};
        int scale[3] = {-1, -1, -1};
        int rotation = -1;
        int active = -1;
    };
    struct ClipBinding {
        std::vector<int> curves;     // slot per curve, -1 when its target is missing
        std::vector<int> rotations;  // slot per rotation track
    };
    const ClipBinding& Bind(const AnimationClip& clip);
    int SlotFor(Object& o, ClipProperty p, const AnimatableFloat* a);

    Object* root_;
    std::vector<Slot> slots_;
    std::vector<Group> groups_;
    std::vector<int> customSlots_;
    std::unordered_map<const AnimationClip*, ClipBinding> bindings_;
    std::unordered_map<Object*, int> groupOf_;
};

}  // namespace engine::animation
