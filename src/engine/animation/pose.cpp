/*
 * Turns weighted clip samples into writes on the objects under a root. Accumulate binds a clip on
 * first use, giving each animated property a slot, and adds weighted values to a Pose whose
 * entries run parallel to the slots. FillDefaults tops up missing weight with the values found at
 * binding, Blend lays one pose over another, and Apply writes the result. Slots are only appended,
 * so an index stays valid for the binder's life, while a pose made earlier may be shorter than the
 * slot list and is grown or bounds-checked where it is used. Float entries hold a weighted sum to
 * be divided by the weight; rotation entries hold a quaternion sum to be normalised.
 */
#include "engine/animation/pose.h"

#include "engine/core/log.h"

namespace engine::animation {
namespace {

// Stores w last, whereas the glm::quat constructor takes it first; VecQuat undoes the reordering.
glm::vec4 QuatVec(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat VecQuat(glm::vec4 v) {
    const float len = glm::length(v);
    // Weighted quaternions can cancel to almost nothing, which has no direction to normalise, so
    // the identity stands in and no division by zero occurs.
    if (len < 1e-8f) return glm::quat(1, 0, 0, 0);
    v /= len;
    return glm::quat(v.w, v.x, v.y, v.z);
}

// Covers the properties that fit in one float. A quaternion does not, so Rotation yields 0 here
// and SlotFor reads it from the transform itself.
float ReadProperty(Object& o, Component* c, ClipProperty p, const AnimatableFloat* a) {
    const Transform& t = o.transform();
    switch (p) {
        case ClipProperty::PositionX:
            return t.LocalPosition().x;
        case ClipProperty::PositionY:
            return t.LocalPosition().y;
        case ClipProperty::PositionZ:
            return t.LocalPosition().z;
        case ClipProperty::EulerX:
            return t.LocalEulerAngles().x;
        case ClipProperty::EulerY:
            return t.LocalEulerAngles().y;
        case ClipProperty::EulerZ:
            return t.LocalEulerAngles().z;
        case ClipProperty::ScaleX:
            return t.LocalScale().x;
        case ClipProperty::ScaleY:
            return t.LocalScale().y;
        case ClipProperty::ScaleZ:
            return t.LocalScale().z;
        case ClipProperty::Active:
            return o.ActiveSelf() ? 1.0f : 0.0f;
        case ClipProperty::Float:
            return c && a ? a->get(*c) : 0.0f;
        case ClipProperty::Rotation:
            return 0;
    }
    return 0;
}

}  // namespace

// Returns the existing slot for the same object, property and animatable, so that clips moving the
// same thing meet in one slot and blend. Otherwise it appends one and records the present value as
// its default. The result is -1 when a Float property's component is not on the object. For Float,
// the animatable must not be null.
int PoseBinder::SlotFor(Object& o, ClipProperty p, const AnimatableFloat* a) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.object.Get() == &o && s.property == p && s.animatable == a) return static_cast<int>(i);
    }
    Slot s;
    s.object = &o;
    s.property = p;
    s.animatable = a;
    if (p == ClipProperty::Float) {
        Component* c = a->find(o);
        // Leaves before anything is appended, so a failed lookup adds neither a slot nor a custom
        // entry.
        if (!c) return -1;
        s.component = c;
        s.initial.x = a->get(*c);
        // The slot is pushed at the end of the method, so the current size is the index it will
        // get.
        customSlots_.push_back(static_cast<int>(slots_.size()));
    } else {
        if (p == ClipProperty::Rotation)
            s.initial = QuatVec(o.transform().LocalRotation());
        else
            s.initial.x = ReadProperty(o, nullptr, p, nullptr);
        // The group index offered here is kept only if the object is new; otherwise the existing
        // group is used and the slot joins it.
        auto [it, fresh] = groupOf_.try_emplace(&o, static_cast<int>(groups_.size()));
        if (fresh) {
            groups_.emplace_back();
            groups_.back().object = &o;
        }
        s.group = it->second;
        Group& g = groups_[s.group];
        const int index = static_cast<int>(slots_.size());
        switch (p) {
            case ClipProperty::PositionX:
            case ClipProperty::PositionY:
            case ClipProperty::PositionZ:
                // The difference of enumerators gives the axis 0, 1 or 2, so X, Y and Z must stay
                // consecutive in ClipProperty; euler and scale below depend on the same order.
                g.position[static_cast<int>(p) - static_cast<int>(ClipProperty::PositionX)] = index;
                break;
            case ClipProperty::EulerX:
            case ClipProperty::EulerY:
            case ClipProperty::EulerZ:
                g.euler[static_cast<int>(p) - static_cast<int>(ClipProperty::EulerX)] = index;
                break;
            case ClipProperty::ScaleX:
            case ClipProperty::ScaleY:
            case ClipProperty::ScaleZ:
                g.scale[static_cast<int>(p) - static_cast<int>(ClipProperty::ScaleX)] = index;
                break;
            case ClipProperty::Active:
                g.active = index;
                break;
            case ClipProperty::Rotation:
                g.rotation = index;
                break;
            case ClipProperty::Float:
                break;
        }
    }
    slots_.push_back(std::move(s));
    return static_cast<int>(slots_.size()) - 1;
}

// Resolves a clip's paths once and caches the slots under the clip's address, so curves added to
// the clip later are not picked up. The returned reference survives later insertions, because
// unordered_map does not move its elements.
const PoseBinder::ClipBinding& PoseBinder::Bind(const AnimationClip& clip) {
    if (auto it = bindings_.find(&clip); it != bindings_.end()) return it->second;
    ClipBinding b;
    std::string missing;
    // Finds a path below the root, with two fallbacks. If the root is named "Armature",
    // "Armature/Hips" is tried again as "Hips", and "Armature" alone means the root. The quotes
    // around names in the message keep 'Hip' from counting as already listed because of 'Hips'.
    auto target = [&](const std::string& path) -> Object* {
        Object* o = path.empty() ? root_ : root_->Find(path);
        // A model's clip names its top node first; the animator may sit on that node itself.
        if (!o && path.compare(0, root_->Name().size() + 1, root_->Name() + "/") == 0)
            o = root_->Find(std::string_view(path).substr(root_->Name().size() + 1));
        if (!o && path == root_->Name()) o = root_;
        if (!o && missing.find("'" + path + "'") == std::string::npos)
            missing += (missing.empty() ? "'" : ", '") + path + "'";
        return o;
    };
    for (const ClipCurve& c : clip.curves) {
        Object* o = target(c.path);
        int slot = o ? SlotFor(*o, c.property, c.animatable) : -1;
        // An object with no slot can only be a Float property without its component, so the
        // animatable is set here.
        if (o && slot < 0 && missing.find(c.animatable->name) == std::string::npos)
            missing += (missing.empty() ? "" : ", ") + c.path + " (no component for " + c.animatable->name + ")";
        // Pushed even when it is -1, since Accumulate pairs bindings with the clip's curves by
        // index.
        b.curves.push_back(slot);
    }
    for (const ClipRotation& r : clip.rotations) {
        Object* o = target(r.path);
        b.rotations.push_back(o ? SlotFor(*o, ClipProperty::Rotation, nullptr) : -1);
    }
    // A model may lack parts that a shared clip moves; the rest still plays.
    if (!missing.empty()) Warn("clip '{}' on {}: nothing to animate at {}", clip.name, root_->Path(), missing);
    // A partial binding is cached too, so the warning for a clip appears once per binder.
    return bindings_.emplace(&clip, std::move(b)).first->second;
}

void PoseBinder::Accumulate(Pose& pose, const ClipSample& s, bool additive) {
    if (!s.clip || s.weight <= 0) return;
    const ClipBinding& b = Bind(*s.clip);
    // Has to follow Bind, which may have added slots; resizing keeps the sums already in the pose.
    if (pose.values.size() < slots_.size()) pose.values.resize(slots_.size());
    for (size_t i = 0; i < b.curves.size(); ++i) {
        const int slot = b.curves[i];
        if (slot < 0) continue;
        const Curve& c = s.clip->curves[i].curve;
        float v = c.Evaluate(s.time);
        // Additive samples hold the change since time 0: a curve going from 2 to 5 contributes 3 ×
        // weight.
        if (additive) v -= c.Evaluate(0);
        Pose::Value& pv = pose.values[slot];
        pv.v.x += v * s.weight;
        pv.weight += s.weight;
    }
    for (size_t i = 0; i < b.rotations.size(); ++i) {
        const int slot = b.rotations[i];
        if (slot < 0) continue;
        const ClipRotation& r = s.clip->rotations[i];
        glm::quat q = r.Sample(s.time);
        // The change is placed on the left, matching Blend, which multiplies it in front of the
        // base; over a base equal to the pose at time 0 it gives back the sampled rotation.
        if (additive) q = q * glm::inverse(r.Sample(0));
        glm::vec4 v = QuatVec(q);
        Pose::Value& pv = pose.values[slot];
        if (pv.weight > 0 && glm::dot(pv.v, v) < 0) v = -v;  // blend along the short way
        // The sum is left unnormalised; VecQuat takes only its direction, so rotations need no
        // division by the weight.
        pv.v += v * s.weight;
        pv.weight += s.weight;
    }
}

// Fills only the weight missing up to 1. With a sum of 2 at weight 0.25 and a default of 4, the
// result is 2 + 4 × 0.75 = 5. Sums with a weight above 1 are left for Apply to divide.
void PoseBinder::FillDefaults(Pose& pose) const {
    if (pose.values.size() < slots_.size()) pose.values.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        Pose::Value& pv = pose.values[i];
        if (pv.weight >= 1) continue;
        glm::vec4 d = slots_[i].initial;
        // q and -q are the same rotation, so the default is flipped to the sum's side before
        // adding; otherwise the two could cancel.
        if (slots_[i].property == ClipProperty::Rotation && pv.weight > 0 && glm::dot(pv.v, d) < 0) d = -d;
        pv.v += d * (1 - pv.weight);
        pv.weight = 1;
    }
}

// Both poses must come from this binder, since entries are matched by slot. Slots without weight
// in the layer keep the base. A replacing layer over an empty base entry is taken in full whatever
// the weight, as there is nothing to mix with.
void PoseBinder::Blend(Pose& base, const Pose& layer, float weight, bool additive) const {
    if (base.values.size() < slots_.size()) base.values.resize(slots_.size());
    for (size_t i = 0; i < layer.values.size() && i < base.values.size(); ++i) {
        const Pose::Value& lv = layer.values[i];
        if (lv.weight <= 0) continue;
        Pose::Value& bv = base.values[i];
        const bool rotation = slots_[i].property == ClipProperty::Rotation;
        if (rotation) {
            const glm::quat l = VecQuat(lv.v);
            const glm::quat b = bv.weight > 0 ? VecQuat(bv.v) : glm::quat(1, 0, 0, 0);
            glm::quat out;
            if (additive)
                out = glm::slerp(glm::quat(1, 0, 0, 0), l, weight) * b;
            else
                out = bv.weight > 0 ? glm::slerp(b, l, weight) : l;
            bv.v = QuatVec(out);
        } else {
            // Sums become averages before mixing. A base sum of 6 at weight 2 is 3; a layer value
            // of 7 at 0.5 gives 5 when replacing and 6.5 when additive.
            const float l = lv.v.x / lv.weight;
            const float b = bv.weight > 0 ? bv.v.x / bv.weight : 0;
            if (additive)
                bv.v.x = b + l * weight;
            else
                bv.v.x = bv.weight > 0 ? b + (l - b) * weight : l;
        }
        // The entry now holds a finished value, not a sum, so a following Blend or Apply must
        // divide it by 1.
        bv.weight = 1;
    }
}

void PoseBinder::Apply(const Pose& pose) {
    // Reports false for an unbound slot, one newer than the pose or one without weight; the
    // callers then keep what the object has now.
    auto value = [&](int slot, float& out) {
        if (slot < 0 || slot >= static_cast<int>(pose.values.size())) return false;
        const Pose::Value& pv = pose.values[slot];
        if (pv.weight <= 0) return false;
        out = pv.v.x / pv.weight;
        return true;
    };
    for (Group& g : groups_) {
        Object* o = g.object.Get();
        // Objects can disappear after binding; their groups stay in the list and are passed over.
        if (!o || o->IsDestroying()) continue;
        Transform& t = o->transform();
        float v = 0;
        glm::vec3 p = t.LocalPosition();
        bool changed = false;
        for (int c = 0; c < 3; ++c)
            if (value(g.position[c], v)) {
                p[c] = v;
                changed = true;
            }
        if (changed) t.SetLocalPosition(p);

        bool rotated = false;
        glm::quat q = t.LocalRotation();
        if (g.rotation >= 0 && g.rotation < static_cast<int>(pose.values.size()) &&
            pose.values[g.rotation].weight > 0) {
            q = VecQuat(pose.values[g.rotation].v);
            rotated = true;
        }
        // Euler curves are laid over the rotation track, or over the current rotation if there is
        // none, so axes without a curve keep their angle. The conversion is skipped when no Euler
        // slot exists.
        if (g.euler[0] >= 0 || g.euler[1] >= 0 || g.euler[2] >= 0) {
            glm::vec3 e = QuatToEuler(q);
            bool any = false;
            for (int c = 0; c < 3; ++c)
                if (value(g.euler[c], v)) {
                    e[c] = v;
                    any = true;
                }
            if (any) {
                q = EulerToQuat(e);
                rotated = true;
            }
        }
        if (rotated) t.SetLocalRotation(q);

        glm::vec3 s = t.LocalScale();
        changed = false;
        for (int c = 0; c < 3; ++c)
            if (value(g.scale[c], v)) {
                s[c] = v;
                changed = true;
            }
        if (changed) t.SetLocalScale(s);

        if (value(g.active, v)) {
            // A blended on/off value is a fraction, so more than half counts as on. SetActive is
            // called only on a change, and after the object's placement has been written.
            const bool on = v > 0.5f;
            if (o->ActiveSelf() != on) o->SetActive(on);
        }
    }
    // Component values are written after the placement and active state of all groups; a component
    // that is gone is skipped.
    for (int slot : customSlots_) {
        float v = 0;
        if (!value(slot, v)) continue;
        const Slot& s = slots_[slot];
        if (Component* c = s.component.Get()) s.animatable->set(*c, v);
    }
}

}  // namespace engine::animation
