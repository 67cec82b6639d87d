// Clips from glTF models: each node's translation, rotation and scale channels, converted to the
// engine's left-handed space. Paths run from one of the model's top nodes ("Armature/Hips"); a node
// without a name is "node<index>".
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/animation/clip.h"
#include "engine/assets/gltf_space.h"

namespace engine {
namespace {

// Returns count × components floats packed tightly, whatever the stride or number type of the
// source. LoadGltfClips calls it for key times (1 component) and for key values (3 or 4). A bad
// index, an unexpected type or a range outside the buffer throws, which ends the load of the whole
// model rather than of one channel.
std::vector<float> ReadFloats(const tinygltf::Model& m, int accessorIndex, int components) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size()))
        throw std::runtime_error("an animation names a missing accessor");
    const tinygltf::Accessor& a = m.accessors[accessorIndex];
    // glTF defines an accessor without a buffer view as all zeros, so there are no bytes to look
    // up.
    if (a.bufferView < 0) return std::vector<float>(a.count * components, 0.0f);
    const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
    const tinygltf::Buffer& buffer = m.buffers[view.buffer];
    const int compSize = tinygltf::GetComponentSizeInBytes(a.componentType);
    const int n = tinygltf::GetNumComponentsInType(a.type);
    if (compSize <= 0 || n != components) throw std::runtime_error("an animation accessor has an unexpected type");
    // A stride of 0 means that elements follow each other directly: 12 bytes apart for three
    // floats.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(compSize * n);
    const size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 end at 2 × 16 + 12 = 44. The count is tested first because count - 1 is unsigned
    // and would wrap at 0.
    if (a.count > 0 && start + stride * (a.count - 1) + compSize * n > buffer.data.size())
        throw std::runtime_error("an animation accessor runs past its buffer");
    std::vector<float> out(a.count * n);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buffer.data.data() + start + stride * i;
        for (int c = 0; c < n; ++c) {
            const unsigned char* q = p + c * compSize;
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied bytewise because the data may not be aligned for a direct float read.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_BYTE:
                    // Integers are read as normalised fractions. The signed range has one extra
                    // negative step, so -128 / 127 gives about -1.008 and is held at -1; the
                    // 16-bit case does the same with -32768.
                    v = std::max(*reinterpret_cast<const int8_t*>(q) / 127.0f, -1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = *q / 255.0f;
                    break;
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s;
                    std::memcpy(&s, q, 2);
                    v = std::max(s / 32767.0f, -1.0f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = s / 65535.0f;
                    break;
                }
                default:
                    throw std::runtime_error("an animation accessor has an unexpected component type");
            }
            out[i * n + c] = v;
        }
    }
    return out;
}

}  // namespace

// Reads the model, works out each node's parent, then turns each animation into one clip: a
// rotation channel becomes a quaternion track, and a translation or scale channel becomes three
// curves, one per axis. Clips come back in the model's order; a model without animations gives an
// empty list, and an unreadable one throws.
std::vector<std::shared_ptr<AnimationClip>> LoadGltfClips(const std::string& fullPath) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string err, warn;
    // The suffix test is case-sensitive; whatever does not end in ".glb" is parsed as the JSON
    // form.
    const bool binary = fullPath.size() > 4 && fullPath.substr(fullPath.size() - 4) == ".glb";
    const bool ok = binary ? reader.LoadBinaryFromFile(&model, &err, &warn, fullPath)
                           : reader.LoadASCIIFromFile(&model, &err, &warn, fullPath);
    if (!ok) throw std::runtime_error("cannot read the model: " + err);

    // Paths from the top nodes down.
    std::vector<int> parent(model.nodes.size(), -1);
    // Children are listed per node, so this inverts the links; -1 stays on the top nodes and ends
    // the walk in pathOf.
    for (size_t i = 0; i < model.nodes.size(); ++i)
        for (int c : model.nodes[i].children)
            if (c >= 0 && c < static_cast<int>(model.nodes.size())) parent[c] = static_cast<int>(i);
    auto nodeName = [&](int i) {
        return model.nodes[i].name.empty() ? "node" + std::to_string(i) : model.nodes[i].name;
    };
    // Climbs from the node to its top node, putting each parent's name in front: "Hips", then
    // "Armature/Hips". The walk ends because glTF requires nodes to form trees.
    auto pathOf = [&](int i) {
        std::string path = nodeName(i);
        for (int p = parent[i]; p >= 0; p = parent[p]) path = nodeName(p) + "/" + path;
        return path;
    };

    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (size_t ai = 0; ai < model.animations.size(); ++ai) {
        const tinygltf::Animation& anim = model.animations[ai];
        auto clip = std::make_shared<AnimationClip>();
        // Unnamed animations are numbered by position, so the second one is "animation1".
        clip->name = anim.name.empty() ? "animation" + std::to_string(ai) : anim.name;
        for (const tinygltf::AnimationChannel& ch : anim.channels) {
            // A channel without a usable node or sampler is dropped on its own; glTF lets a
            // channel leave out its node.
            if (ch.target_node < 0 || ch.target_node >= static_cast<int>(model.nodes.size())) continue;
            if (ch.sampler < 0 || ch.sampler >= static_cast<int>(anim.samplers.size())) continue;
            const tinygltf::AnimationSampler& s = anim.samplers[ch.sampler];
            const bool rotation = ch.target_path == "rotation";
            if (!rotation && ch.target_path != "translation" && ch.target_path != "scale") continue;  // weights
            const int n = rotation ? 4 : 3;
            const std::vector<float> times = ReadFloats(model, s.input, 1);
            const std::vector<float> values = ReadFloats(model, s.output, n);
            const bool cubic = s.interpolation == "CUBICSPLINE";
            const bool step = s.interpolation == "STEP";
            // A cubic spline stores (in-tangent, value, out-tangent) per key.
            const size_t perKey = cubic ? 3 : 1;
            // Makes each later index of the value lambda valid. A cubic rotation with 10 keys
            // needs 10 × 3 × 4 = 120 floats.
            if (values.size() < times.size() * perKey * n) throw std::runtime_error("an animation lacks values");
            // For a cubic translation, key 2, part 1 (the value), component 0 is at (2 × 3 + 1) ×
            // 3 + 0 = 21. Without a spline there is one part per key, so part must be 0.
            auto value = [&](size_t key, size_t part, int c) { return values[(key * perKey + part) * n + c]; };
            const std::string path = pathOf(ch.target_node);

            if (rotation) {
                ClipRotation r;
                r.path = path;
                r.step = step;
                // Picks the value out of a spline's triple; the tangents of rotations are not
                // used.
                const size_t mid = cubic ? 1 : 0;
                for (size_t k = 0; k < times.size(); ++k) {
                    // glTF stores (x, y, z, w); cubic rotations are slerped between their keys.
                    glm::quat q(value(k, mid, 3), value(k, mid, 0), value(k, mid, 1), value(k, mid, 2));
                    r.keys.push_back({times[k], gltf::Rotation(glm::normalize(q))});
                }
                clip->rotations.push_back(std::move(r));
                continue;
            }
            const bool translation = ch.target_path == "translation";
            // Adding the axis number to the base property below relies on X, Y and Z being
            // consecutive in ClipProperty, for position and for scale.
            const ClipProperty base = translation ? ClipProperty::PositionX : ClipProperty::ScaleX;
            for (int c = 0; c < 3; ++c) {
                ClipCurve curve;
                curve.path = path;
                curve.property = static_cast<ClipProperty>(static_cast<int>(base) + c);
                // Mirroring x turns the glTF space into ours; it flips x positions and their slopes alike.
                const float sign = translation && c == 0 ? -1.0f : 1.0f;
                for (size_t k = 0; k < times.size(); ++k) {
                    Keyframe key;
                    key.time = times[k];
                    key.value = sign * value(k, cubic ? 1 : 0, c);
                    // glTF gives spline tangents in value per second, the unit that Keyframe uses,
                    // so they need no scaling by the key spacing.
                    if (cubic) {
                        key.inTangent = sign * value(k, 0, c);
                        key.outTangent = sign * value(k, 2, c);
                    }
                    curve.curve.keys.push_back(key);
                }
                // An infinite slope is how a Curve holds the previous value until the next key.
                if (step) {
                    for (auto& k : curve.curve.keys)
                        k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
                } else if (!cubic) {
                    // Runs after the key loop because each slope depends on the neighbouring keys.
                    curve.curve.MakeLinear();
                }
                clip->curves.push_back(std::move(curve));
            }
        }
        // Comes after the last channel, when all curves and rotations of the clip are in place.
        clip->Finish();
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
