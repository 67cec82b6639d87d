/*
 * Turns a binary glTF file into a ModelAsset in the engine's own space. LoadGlb parses the file
 * with tinygltf, then converts meshes, nodes and skins in that order; ReadFloats decodes the
 * vertex data and bind matrices, and MakeMaterial gives each kept primitive its material. Meshes,
 * nodes and skins keep their positions from the file, so the numbers that nodes and skins use to
 * refer to one another stay valid. Positions, directions, rotations and matrices pass through the
 * gltf:: helpers, and triangle winding is swapped to match. A failure throws, so no half-built
 * asset is returned.
 */
#include "engine/render/model_asset.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <stdexcept>

#include "engine/assets/gltf_space.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

/// An accessor's values as floats, `n` per element; normalised integers come out in 0..1.
std::vector<float> ReadFloats(const tinygltf::Model& m, int accessor, int n) {
    const auto& a = m.accessors.at(static_cast<size_t>(accessor));
    // Starts as all zeros, which is also the result glTF defines for an accessor without a buffer
    // view.
    std::vector<float> out(a.count * static_cast<size_t>(n), 0.0f);
    if (a.bufferView < 0) return out;
    const auto& view = m.bufferViews.at(static_cast<size_t>(a.bufferView));
    const auto& buf = m.buffers.at(static_cast<size_t>(view.buffer));
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    // A stride of 0 means tightly packed: three floats give 3 * 4 = 12 bytes.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(comps * size);
    const size_t start = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride, since interleaved data may end
    // right after it. Three positions of 12 bytes at stride 32 need 2 * 32 + 12 = 76 bytes. The
    // test on count keeps count - 1 from wrapping when there are no elements.
    if (start + (a.count ? (a.count - 1) * stride + static_cast<size_t>(comps * size) : 0) > buf.data.size())
        throw std::runtime_error("an accessor reaches past its buffer");
    for (size_t i = 0; i < a.count; ++i) {
        const uint8_t* p = buf.data.data() + start + i * stride;
        // Components beyond `n` are dropped, and those the file lacks keep the zero from above.
        for (int c = 0; c < std::min(comps, n); ++c) {
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied rather than cast, because the byte offset need not be aligned for a
                    // float.
                    std::memcpy(&v, p + c * 4, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // Joint numbers are not normalised and must stay whole: 7 stays 7, while a
                    // normalised 255 becomes 1.
                    v = p[c] / (a.normalized ? 255.0f : 1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, p + c * 2, 2);
                    v = s / (a.normalized ? 65535.0f : 1.0f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t s;
                    std::memcpy(&s, p + c * 4, 4);
                    v = static_cast<float>(s);
                    break;
                }
                default:
                    throw std::runtime_error("an accessor of an unsupported component type");
            }
            out[i * static_cast<size_t>(n) + static_cast<size_t>(c)] = v;
        }
        // Three-channel colours are opaque.
        if (n == 4 && comps == 3) out[i * 4 + 3] = 1.0f;
    }
    return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& m, int accessor) {
    std::vector<float> f = ReadFloats(m, accessor, 1);
    std::vector<uint32_t> out(f.size());
    for (size_t i = 0; i < f.size(); ++i) out[i] = static_cast<uint32_t>(f[i]);
    return out;
}

// Builds a new material on every call, but shares textures through `images`, which has one slot
// per image in the file and is filled on first use. A negative index means the primitive names no
// material and gets the defaults.
std::shared_ptr<Material> MakeMaterial(const tinygltf::Model& m, int index,
                                       std::vector<std::shared_ptr<Texture>>& images) {
    auto mat = std::make_shared<Material>();
    if (index < 0) return mat;
    const auto& g = m.materials.at(static_cast<size_t>(index));
    mat->name = g.name;
    const auto& f = g.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4)
        mat->color = Color(static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                           static_cast<float>(f[3]));
    // Only BLEND counts as transparent; OPAQUE and MASK both leave this false.
    mat->transparent = g.alphaMode == "BLEND";
    mat->doubleSided = g.doubleSided;
    mat->lit = !g.extensions.count("KHR_materials_unlit");
    const int tex = g.pbrMetallicRoughness.baseColorTexture.index;
    // A glTF texture is a reference to an image, so the pixels are found in two steps, and either
    // one may be absent (-1).
    if (tex >= 0 && m.textures.at(static_cast<size_t>(tex)).source >= 0) {
        const auto src = static_cast<size_t>(m.textures[static_cast<size_t>(tex)].source);
        if (!images[src]) {
            const auto& img = m.images.at(src);
            // An image that is not 8-bit with four channels leaves its slot null, and the material
            // then has no texture.
            if (img.component == 4 && img.bits == 8 && !img.image.empty()) {
                // glTF images start at the top row; textures at the bottom one.
                std::vector<uint8_t> flipped(img.image.size());
                // Bytes in one row of four-channel pixels. With a height of 4, output row 0 takes
                // source row 3.
                const size_t row = static_cast<size_t>(img.width) * 4;
                for (int y = 0; y < img.height; ++y)
                    std::memcpy(flipped.data() + row * static_cast<size_t>(y),
                                img.image.data() + row * static_cast<size_t>(img.height - 1 - y), row);
                images[src] = Texture::FromPixels(img.width, img.height, flipped.data(), true, true);
            }
        }
        mat->texture = images[src];
    }
    return mat;
}

}  // namespace

// Merges the primitives of each glTF mesh into one Mesh with a sub-mesh for each primitive it
// keeps. Some failures leave only a warning, so that text is used when the error is empty.
std::shared_ptr<ModelAsset> ModelAsset::LoadGlb(const std::string& fullPath) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string err, warn;
    if (!loader.LoadBinaryFromFile(&g, &err, &warn, fullPath))
        throw std::runtime_error(fmt::format("cannot read model: {}", err.empty() ? warn : err));
    auto out = std::make_shared<ModelAsset>();
    out->path = fullPath;

    std::vector<std::shared_ptr<Texture>> images(g.images.size());
    for (const auto& gm : g.meshes) {
        ModelMesh mm;
        mm.mesh = std::make_shared<Mesh>();
        Mesh& mesh = *mm.mesh;
        mesh.name = gm.name;
        bool anySkin = false, anyNormals = false;
        // Must be known before any vertex is added: joints and weights run parallel to positions,
        // so once one primitive is skinned the others need filler entries too.
        for (const auto& prim : gm.primitives)
            anySkin = anySkin || (prim.attributes.count("JOINTS_0") && prim.attributes.count("WEIGHTS_0"));
        for (const auto& prim : gm.primitives) {
            // Strips, fans, lines and points are skipped whole, adding neither a sub-mesh nor a
            // material, so those two lists stay in step.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
            auto pos = prim.attributes.find("POSITION");
            if (pos == prim.attributes.end()) continue;
            // Indices count from 0 in each primitive. If the first one added 100 vertices, index 3
            // of the second becomes 103.
            const auto base = static_cast<uint32_t>(mesh.positions.size());
            const std::vector<float> p = ReadFloats(g, pos->second, 3);
            const size_t count = p.size() / 3;
            for (size_t i = 0; i < count; ++i)
                mesh.positions.push_back(gltf::Position({p[i * 3], p[i * 3 + 1], p[i * 3 + 2]}));
            // An empty result means the primitive lacks the attribute; each use below then
            // supplies a default.
            auto attr = [&](const char* name, int n) -> std::vector<float> {
                auto it = prim.attributes.find(name);
                return it == prim.attributes.end() ? std::vector<float>() : ReadFloats(g, it->second, n);
            };
            const auto nrm = attr("NORMAL", 3);
            anyNormals = anyNormals || !nrm.empty();
            const auto col = attr("COLOR_0", 4);
            const auto uv = attr("TEXCOORD_0", 2);
            const auto jnt = attr("JOINTS_0", 4);
            const auto wgt = attr("WEIGHTS_0", 4);
            for (size_t i = 0; i < count; ++i) {
                mesh.normals.push_back(nrm.empty() ? glm::vec3(0, 1, 0)
                                                   : gltf::Direction({nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]}));
                mesh.colors.push_back(col.empty() ? glm::vec4(1) : glm::make_vec4(&col[i * 4]));
                // glTF counts v from the top of the image.
                mesh.uvs.push_back(uv.empty() ? glm::vec2(0) : glm::vec2(uv[i * 2], 1.0f - uv[i * 2 + 1]));
                if (anySkin) {
                    mesh.joints.push_back(jnt.empty() ? glm::vec4(0) : glm::make_vec4(&jnt[i * 4]));
                    // Weights are scaled to sum to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0).
                    // Missing or all-zero weights bind the vertex fully to its first joint, which
                    // also avoids dividing by zero.
                    glm::vec4 w = wgt.empty() ? glm::vec4(1, 0, 0, 0) : glm::make_vec4(&wgt[i * 4]);
                    const float sum = w.x + w.y + w.z + w.w;
                    mesh.weights.push_back(sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0));
                }
            }
            SubMesh sm{static_cast<uint32_t>(mesh.indices.size()), 0};
            std::vector<uint32_t> idx;
            if (prim.indices >= 0) {
                idx = ReadIndices(g, prim.indices);
            } else {
                // Without indices the vertices form triangles in the order they are stored.
                idx.resize(count);
                for (size_t i = 0; i < count; ++i) idx[i] = static_cast<uint32_t>(i);
            }
            // Mirroring turns the winding around.
            for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                // Checked against this primitive's own count before `base` is added; afterwards a
                // bad index could land on another primitive's vertices unnoticed.
                if (idx[i] >= count || idx[i + 1] >= count || idx[i + 2] >= count)
                    throw std::runtime_error(fmt::format("mesh '{}' has an index past its vertices", gm.name));
                mesh.indices.push_back(base + idx[i]);
                // The last two corners trade places, so (0, 1, 2) is stored as (0, 2, 1).
                mesh.indices.push_back(base + idx[i + 2]);
                mesh.indices.push_back(base + idx[i + 1]);
            }
            sm.count = static_cast<uint32_t>(mesh.indices.size()) - sm.first;
            mesh.subMeshes.push_back(sm);
            mm.materials.push_back(MakeMaterial(g, prim.material, images));
        }
        mesh.RecalculateBounds();
        // Only when no primitive had normals, as recalculating covers the whole mesh and would
        // replace the ones read from the file. In a mixed mesh, primitives without normals keep
        // the upward placeholder.
        if (!anyNormals) mesh.RecalculateNormals();
        out->meshes.push_back(std::move(mm));
    }

    // Sized up front because a node writes the parent of its children, which may come later in the
    // list.
    out->nodes.resize(g.nodes.size());
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const auto& gn = g.nodes[i];
        ModelNode& n = out->nodes[i];
        n.name = gn.name.empty() ? fmt::format("Node{}", i) : gn.name;
        n.mesh = gn.mesh;
        n.skin = gn.skin;
        for (int c : gn.children) {
            n.children.push_back(c);
            out->nodes.at(static_cast<size_t>(c)).parent = static_cast<int>(i);
        }
        // A node is given either as a matrix or as separate parts. glTF and glm both store
        // matrices by column, so the 16 values copy straight across; skew and perspective are
        // discarded after the split.
        if (gn.matrix.size() == 16) {
            glm::mat4 m;
            for (int k = 0; k < 16; ++k) glm::value_ptr(m)[k] = static_cast<float>(gn.matrix[static_cast<size_t>(k)]);
            m = gltf::Matrix(m);
            glm::vec3 skew;
            glm::vec4 persp;
            glm::decompose(m, n.scale, n.rotation, n.position, skew, persp);
        } else {
            if (gn.translation.size() == 3)
                n.position = gltf::Position(glm::vec3(gn.translation[0], gn.translation[1], gn.translation[2]));
            // glTF stores x, y, z, w, while this glm constructor takes w first.
            if (gn.rotation.size() == 4)
                n.rotation =
                    gltf::Rotation(glm::quat(static_cast<float>(gn.rotation[3]), static_cast<float>(gn.rotation[0]),
                                             static_cast<float>(gn.rotation[1]), static_cast<float>(gn.rotation[2])));
            if (gn.scale.size() == 3) n.scale = gltf::Scale(glm::vec3(gn.scale[0], gn.scale[1], gn.scale[2]));
        }
    }
    for (size_t i = 0; i < out->nodes.size(); ++i)
        if (out->nodes[i].parent < 0) out->roots.push_back(static_cast<int>(i));
    // The scene's own list of roots, when it has one, gives their order.
    if (!g.scenes.empty()) {
        // The default scene is -1 when the file names none, and scene 0 is then used.
        const auto& sc = g.scenes[static_cast<size_t>(std::max(0, g.defaultScene))];
        if (!sc.nodes.empty()) out->roots.assign(sc.nodes.begin(), sc.nodes.end());
    }

    // Joints are node numbers, and `inverseBind` runs parallel to them, one matrix a joint.
    for (const auto& gs : g.skins) {
        ModelSkin s;
        s.joints.assign(gs.joints.begin(), gs.joints.end());
        if (gs.inverseBindMatrices >= 0) {
            const std::vector<float> f = ReadFloats(g, gs.inverseBindMatrices, 16);
            for (size_t j = 0; j < s.joints.size(); ++j)
                s.inverseBind.push_back(gltf::Matrix(glm::make_mat4(&f[j * 16])));
        }
        // Fills in identity matrices when the file gives none, as glTF prescribes.
        s.inverseBind.resize(s.joints.size(), glm::mat4(1));
        out->skins.push_back(std::move(s));
    }
    return out;
}

}  // namespace engine::render
