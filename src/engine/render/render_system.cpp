/*
 * Draws each frame by picking the cameras that have somewhere to draw, ordering them and passing
 * each to RenderCamera. For one camera, Collect brings the merged scenery up to date, culls, and
 * fills the opaque and transparent lists; DrawItems submits the opaque list, the background fills
 * the uncovered pixels, and the transparent list comes last. Impl keeps what outlives a frame:
 * merged meshes, shadow resources and the GL generation they belong to. The lists hold bare
 * pointers to meshes, materials and bone matrices, so they are good only until the next Collect.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shaders.h"
#include "engine/render/window.h"
#include "engine/scene/object.h"

namespace engine::render {
namespace {
RenderSystem* g_instance = nullptr;
int g_quality = static_cast<int>(Quality::High);

// The six clip planes in world space, read from the rows of a view-projection matrix. A point is
// inside when -w <= x, y, z <= w, so the sum and the difference of row 3 with each other row give
// one plane per side. The planes are not normalised: only the sign of a distance is used.
struct Frustum {
    glm::vec4 planes[6];
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    bool Intersects(const Bounds& b) const {
        if (b.Empty()) return false;
        for (const glm::vec4& p : planes) {
            const glm::vec3 n(p);
            // The box corner farthest along the plane's normal. If even that one lies behind the
            // plane, the whole box does. A box near a frustum edge may pass although it is
            // outside, which costs a draw but never loses a visible object.
            const glm::vec3 v(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
            if (glm::dot(n, v) + p.w < 0) return false;
        }
        return true;
    }
};

struct Item {
    DrawItem draw;
    float depth = 0;
};

/// Static scenery of one material, layer and stretch of level, merged into one mesh in world space.
struct Batch {
    std::shared_ptr<Material> material;
    int layer = 0;
    std::shared_ptr<Mesh> mesh;
};

constexpr float kStretch = 40.0f;  // units of x per merged piece

// Tells whether a renderer may be baked into a batch. One with materials of its own stays out,
// because its look may change apart from the others. The cast relies on Mergeable() being true
// only for a MeshRenderer, and skinned meshes are refused because their vertices move.
bool Batchable(Renderer* r) {
    if (!r->Mergeable() || !r->object().IsStatic() || r->OwnsMaterials()) return false;
    auto* mr = static_cast<MeshRenderer*>(r);
    return mr->mesh && !mr->mesh->IsSkinned();
}
}  // namespace

struct RenderSystem::Impl {
    std::vector<Batch> batches;
    // Renderer::ListVersion() starts at 0, so the all-ones value makes the first RebuildBatches
    // run in full.
    uint64_t batchedVersion = ~0ull, batchedTransforms = 0;
    uint32_t batchedGeneration = 0;
    std::vector<Renderer*> batched;
    std::vector<Item> opaque, transparent;
    std::vector<DrawItem> scratch;
    std::shared_ptr<Mesh> shadowQuad;
    Material shadowMaterial;
    // Held by pointer so that growing the pool leaves the materials in place; items already in
    // `transparent` point at them.
    std::vector<std::unique_ptr<Material>> shadowPool;
    size_t shadowsUsed = 0;
    std::shared_ptr<Texture> shadowTexture;
    GLuint skyVao = 0;
    uint32_t generation = 0;
    struct Grade {
        bool on = false;
        float saturation = 1, contrast = 1, vignette = 0;
        glm::vec3 tint{1};
        glm::ivec4 viewport{0};
    } grade;

    void Prepare();
    // Uploads the finishing values to the program in use, so p.Use() must come first. It does
    // nothing when grading is off, matching the choice of program by the same flag.
    void SetGrade(gl::Program& p) const {
        if (!grade.on) return;
        glUniform1f(p.Uniform("uSaturation"), grade.saturation);
        glUniform1f(p.Uniform("uContrast"), grade.contrast);
        glUniform1f(p.Uniform("uVignette"), grade.vignette);
        glUniform3fv(p.Uniform("uTint"), 1, glm::value_ptr(grade.tint));
        glUniform4f(p.Uniform("uViewport"), static_cast<float>(grade.viewport.x), static_cast<float>(grade.viewport.y),
                    static_cast<float>(grade.viewport.z), static_cast<float>(grade.viewport.w));
    }

    void RebuildBatches();
    void Collect(Camera& cam, RenderStats& stats);
    void DrawItems(std::vector<Item>& items, Camera& cam, RenderStats& stats);
    void AddShadows(Camera& cam, const std::vector<Renderer*>& visible);
};

// Bakes every Batchable renderer into meshes keyed by material, layer and stretch, so that many
// static objects cost one draw call. It runs for each camera but returns early unless the renderer
// list, a transform, a layer or the GL context has changed.
void RenderSystem::Impl::RebuildBatches() {
    uint64_t transforms = 0;
    for (Renderer* r : Renderer::All())
        if (Batchable(r))
            transforms = transforms * 1099511628211ull + r->transform().Version() * 33 +
                         static_cast<uint64_t>(r->object().Layer()) + 1;
    // A batch keeps only its GPU copy, so a new GL context makes them all again.
    if (batchedVersion == Renderer::ListVersion() && transforms == batchedTransforms &&
        batchedGeneration == gl::Generation())
        return;
    batchedVersion = Renderer::ListVersion();
    batchedTransforms = transforms;
    batchedGeneration = gl::Generation();
    batches.clear();
    batched.clear();
    // The raw material pointer is a sound key because the batch made for it holds a shared_ptr to
    // the same material.
    std::map<std::tuple<Material*, int, int>, size_t> index;
    for (Renderer* r : Renderer::All()) {
        if (!Batchable(r)) continue;
        auto* mr = static_cast<MeshRenderer*>(r);
        const Mesh& src = *mr->mesh;
        const glm::mat4& m = r->transform().LocalToWorld();
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
        const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
        // floor keeps the pieces equally wide on both sides of zero: a centre at x = 95 gives 2,
        // 10 gives 0 and -10 gives -1, where a plain cast would put -10 and 10 together. Short
        // pieces let the frustum test drop distant parts of a level.
        const int stretch = static_cast<int>(std::floor(r->WorldBounds().Center().x / kStretch));
        batched.push_back(r);
        for (int s = 0; s < src.SubMeshCount(); ++s) {
            std::shared_ptr<Material> mat =
                r->materials.empty() ? nullptr
                                     : r->SharedMaterial(std::min(s, static_cast<int>(r->materials.size()) - 1));
            // Renderers without a material share one default, so they merge too.
            static const std::shared_ptr<Material> plain = std::make_shared<Material>();
            if (!mat) mat = plain;
            auto key = std::make_tuple(mat.get(), r->object().Layer(), stretch);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, batches.size()).first;
                batches.push_back({mat, r->object().Layer(), std::make_shared<Mesh>()});
            }
            Mesh& dst = *batches[it->second].mesh;
            const SubMesh sm = src.GetSubMesh(s);
            // Only the vertices this run uses, renumbered.
            std::unordered_map<uint32_t, uint32_t> remap;
            for (uint32_t k = 0; k < sm.count; ++k) {
                const uint32_t v = src.indices[sm.first + k];
                // The next free index is offered for each vertex, and emplace keeps the earlier
                // one if the vertex was seen before. With 100 vertices in the batch, source
                // indices 7, 9, 7 become 100, 101, 100.
                auto [pos, fresh] = remap.emplace(v, static_cast<uint32_t>(dst.positions.size()));
                if (fresh) {
                    dst.positions.push_back(glm::vec3(m * glm::vec4(src.positions[v], 1)));
                    dst.normals.push_back(
                        glm::normalize(nm * (v < src.normals.size() ? src.normals[v] : glm::vec3(0, 1, 0))));
                    // Missing attributes get neutral values, because all the arrays of the merged
                    // mesh must stay the same length as its positions.
                    dst.colors.push_back(v < src.colors.size() ? src.colors[v] : glm::vec4(1));
                    dst.uvs.push_back(v < src.uvs.size() ? src.uvs[v] : glm::vec2(0));
                }
            }
            for (uint32_t k = 0; k + 2 < sm.count; k += 3) {
                const uint32_t a = remap[src.indices[sm.first + k]], b = remap[src.indices[sm.first + k + 1]],
                               c = remap[src.indices[sm.first + k + 2]];
                // Batches are drawn with an identity matrix, so DrawItems cannot see that a source
                // was mirrored. Swapping two corners here restores the winding; without it
                // back-face culling would remove the visible side.
                dst.indices.push_back(a);
                dst.indices.push_back(mirrored ? c : b);
                dst.indices.push_back(mirrored ? b : c);
            }
        }
    }
    for (auto& b : batches) {
        // The bounds need the vertex arrays, so they are computed before the mesh is marked to go
        // without them.
        b.mesh->RecalculateBounds();
        b.mesh->keepArrays = false;
        b.mesh->MarkChanged();
    }
    // Collect looks renderers up by binary search, which needs this order by address.
    std::sort(batched.begin(), batched.end());
}

// Fills the two lists for one camera and sorts them. Earlier contents are dropped, and the shadow
// pool starts again from its first material, so the lists of two cameras cannot be kept side by
// side.
void RenderSystem::Impl::Collect(Camera& cam, RenderStats& stats) {
    opaque.clear();
    transparent.clear();
    shadowsUsed = 0;
    RebuildBatches();
    const glm::mat4 view = cam.ViewMatrix();
    const Frustum frustum(cam.ProjectionMatrix() * view);
    auto add = [&](const DrawItem& d, glm::vec3 center) {
        if (!d.mesh || !d.material) return;
        // Depth is the view-space z of the centre, which grows away from the camera; both sorts
        // below depend on that.
        Item it{d, (view * glm::vec4(center, 1)).z};
        (d.material->transparent ? transparent : opaque).push_back(it);
    };
    for (const Batch& b : batches) {
        // Layer n is drawn when bit n of the mask is set: a mask of 5 shows layers 0 and 2.
        if (!((cam.cullingMask >> b.layer) & 1u) || !frustum.Intersects(b.mesh->bounds)) continue;
        add({b.mesh.get(), 0, b.material.get(), glm::mat4(1), nullptr}, b.mesh->bounds.Center());
        ++stats.batches;
    }
    std::vector<Renderer*> visible;
    for (Renderer* r : Renderer::All()) {
        if (!((cam.cullingMask >> r->object().Layer()) & 1u)) continue;
        if (!batched.empty() && std::binary_search(batched.begin(), batched.end(), r)) {
            // A merged renderer is already drawn by its batch, so it must not be collected again.
            // If it casts a shadow it still goes on to AddShadows, without a frustum test of its
            // own.
            if (r->castShadow) visible.push_back(r);
            continue;
        }
        const Bounds b = r->WorldBounds();
        if (!frustum.Intersects(b)) continue;
        visible.push_back(r);
        scratch.clear();
        RunMoment(*r, "draw", [&] { r->Collect(scratch, cam); });
        // All parts of a renderer share the centre of its bounds as their depth, so they sort as
        // one object.
        for (const DrawItem& d : scratch) add(d, b.Center());
    }
    // Shadows are added to the transparent list, so this has to come before the sorting.
    AddShadows(cam, visible);
    // Opaque: near first, so that the depth test spares the shading of what lies behind (the cost of a
    // software rasteriser is in its fragments, not in state changes). Transparent: far first.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        // At equal depth, items of one material end up side by side, which lets DrawItems skip
        // setting the material again.
        if (a.draw.material != b.draw.material) return a.draw.material < b.draw.material;
        return a.draw.mesh < b.draw.mesh;
    });
    // sortOrder outranks distance. The stable sort keeps the order of collection for items that
    // tie on both, so they do not swap from frame to frame.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.draw.material->sortOrder != b.draw.material->sortOrder)
            return a.draw.material->sortOrder < b.draw.material->sortOrder;
        return a.depth > b.depth;
    });
}

// Lays a soft flat disc under each caster, as a transparent quad on the ground below its feet. The
// ground is found from bounding boxes, not triangles, so a sloped or hollow piece counts as high
// as its box.
void RenderSystem::Impl::AddShadows(Camera& cam, const std::vector<Renderer*>& visible) {
    const glm::mat4 view = cam.ViewMatrix();
    for (Renderer* caster : visible) {
        if (!caster->castShadow) continue;
        const glm::vec3 feet = caster->transform().Position();
        const Bounds cb = caster->WorldBounds();
        // The highest top of solid scenery under the feet, no higher than a step above them.
        float ground = -1e30f;
        for (Renderer* r : Renderer::All()) {
            // Other casters are not ground, so characters do not receive each other's discs, and
            // neither is anything that cannot be merged.
            if (r == caster || r->castShadow || !r->Mergeable()) continue;
            if (r->SharedMaterial() && r->SharedMaterial()->transparent) continue;
            const Bounds b = r->WorldBounds();
            if (feet.x < b.min.x || feet.x > b.max.x || feet.z < b.min.z || feet.z > b.max.z) continue;
            // With the feet at y = 2, a top at 2.2 counts as ground and one at 2.5 does not, so a
            // low step is accepted but a table overhead is ignored.
            if (b.max.y <= feet.y + 0.25f) ground = std::max(ground, b.max.y);
        }
        // Still at the starting value: nothing lies under the feet, so there is no shadow.
        if (ground < -1e29f) continue;
        const float height = std::max(0.0f, feet.y - ground);
        // The shadow shrinks and pales with height and is gone at 6 units. At height 3 the fade is
        // 0.5, which gives 0.8 of the radius and an alpha of 0.55 * 0.7 = 0.385.
        const float fade = std::clamp(1.0f - height / 6.0f, 0.0f, 1.0f);
        if (fade <= 0) continue;
        const glm::vec3 size = cb.Size();
        float radius = 0.5f * std::max(0.3f, std::min(size.x, size.z));
        if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(caster); sk && sk->mesh) {
            // A skinned renderer's world bounds are widened well past its body, so the disc is
            // sized from the mesh's own bounds and the object's scale instead.
            const glm::vec3 ms = sk->mesh->bounds.Size() * caster->transform().LossyScale();
            radius = 0.45f * std::max(0.3f, std::max(ms.x, ms.z));
        }
        radius *= 0.6f + 0.4f * fade;
        glm::mat4 m(1);
        m[0][0] = radius * 2;
        m[2][2] = radius * 2;
        // Lifted a little off the ground so that the quad does not flicker against the surface at
        // the same depth.
        m[3] = glm::vec4(feet.x, ground + 0.02f, feet.z, 1);
        // Each shadow has its own strength, so each takes a material of its own from a pool.
        if (shadowsUsed >= shadowPool.size()) shadowPool.push_back(std::make_unique<Material>());
        Material& mat = *shadowPool[shadowsUsed++];
        // Copying the whole template first wipes whatever the pooled material held from its
        // previous use.
        mat = shadowMaterial;
        mat.color.a = 0.55f * (0.4f + 0.6f * fade);
        transparent.push_back({{shadowQuad.get(), 0, &mat, m, nullptr}, (view * m[3]).z});
    }
}

// Submits a sorted list in order, changing program and material state only where neighbours
// differ. Culling, blending and depth writes stay as the last material left them, so the caller
// has to reset them afterwards.
void RenderSystem::Impl::DrawItems(std::vector<Item>& items, Camera& cam, RenderStats& stats) {
    const glm::mat4 view = cam.ViewMatrix();
    const glm::mat4 viewProj = cam.ProjectionMatrix() * view;
    const Light* light = Light::Main();
    const RenderSettings* settings = RenderSettings::Current();
    // Without a main light the colour is black and only the ambient term is left; the fixed
    // direction merely keeps the uniform a valid unit vector.
    const glm::vec3 lightDir = light ? glm::normalize(light->Direction()) : glm::normalize(glm::vec3(0.3f, -1, 0.5f));
    const glm::vec3 lightColor = light ? glm::vec3(light->color.Vec()) * light->intensity : glm::vec3(0.0f);
    const glm::vec3 ambient = settings ? glm::vec3(settings->ambient.Vec()) : glm::vec3(0.45f);
    gl::Program* current = nullptr;
    const Material* lastMat = nullptr;
    const bool fog = settings && settings->fog;
    // 0 stands for no fog, so the enumeration's values are shifted up by one.
    const int fogMode = fog ? static_cast<int>(settings->fogMode) + 1 : 0;
    // The four programs a frame may use, looked up once.
    gl::Program* programs[2][2] = {};
    for (Item& it : items) {
        const DrawItem& d = it.draw;
        const bool dissolving = d.material->dissolve > 0;
        // Fog and grading are the same for the whole call, so only bones and dissolving tell the
        // programs apart.
        gl::Program*& slot = programs[d.bones ? 1 : 0][dissolving ? 1 : 0];
        if (!slot) slot = &gl::GetProgram(gl::StandardProgramName(d.bones != nullptr, fogMode, dissolving, grade.on));
        gl::Program& p = *slot;
        if (&p != current) {
            current = &p;
            // Uniforms belong to a program, so after a switch the material must be sent again even
            // if it is the same one.
            lastMat = nullptr;
            p.Use();
            glUniformMatrix4fv(p.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view));
            glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniform3fv(p.Uniform("uLightDir"), 1, glm::value_ptr(lightDir));
            glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
            glUniform3fv(p.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
            if (fog) {
                glUniform3fv(p.Uniform("uFogColor"), 1, glm::value_ptr(glm::vec3(settings->fogColor.Vec())));
                glUniform3f(p.Uniform("uFog"), settings->fogStart, settings->fogEnd, settings->fogDensity);
            }
            glUniform1i(p.Uniform("uTex"), 0);
            SetGrade(p);
        }
        const Material& m = *d.material;
        if (&m != lastMat) {
            lastMat = &m;
            glUniform4fv(p.Uniform("uColor"), 1, glm::value_ptr(m.color.Vec()));
            glUniform4f(p.Uniform("uTexST"), m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
            glUniform1f(p.Uniform("uVertexColors"), m.vertexColors ? 1.0f : 0.0f);
            glUniform1f(p.Uniform("uLit"), m.lit ? 1.0f : 0.0f);
            glUniform1f(p.Uniform("uDissolve"), std::clamp(m.dissolve, 0.0f, 1.0f));
            glUniform4fv(p.Uniform("uEdgeColor"), 1, glm::value_ptr(m.dissolveEdgeColor.Vec()));
            glUniform1f(p.Uniform("uEdgeWidth"), m.dissolveEdgeWidth);
            glUniform1f(p.Uniform("uNoiseScale"), m.dissolveNoiseScale);
            glActiveTexture(GL_TEXTURE0);
            // Without a texture the white one is bound, so the previous material's picture does
            // not stay on unit 0.
            glBindTexture(GL_TEXTURE_2D, m.texture ? m.texture->Id() : gl::WhiteTexture());
            if (m.texture) {
                // A texture may be shared by materials that tile it and ones that do not.
                const GLint wrap = m.textureRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
                // Wrapping is state of the texture object, so it is set whenever a material binds
                // the texture.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            }
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            if (m.transparent) {
                glEnable(GL_BLEND);
                if (m.blend == BlendMode::Additive)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // Transparent surfaces are tested against depth but do not write it, so they
                // cannot hide others drawn after them.
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        if (d.bones) {
            // Bone matrices already lead to world space, so no model matrix is sent. The array
            // must not be empty, which SkinnedMeshRenderer::Collect ensures; matrices past
            // kMaxBones are not uploaded.
            const auto n = static_cast<GLsizei>(std::min<size_t>(d.bones->size(), gl::kMaxBones));
            glUniformMatrix4fv(p.Uniform("uBones[0]"), n, GL_FALSE, glm::value_ptr((*d.bones)[0]));
        } else {
            glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(d.model));
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scaling.
            const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(d.model)));
            glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(nm));
        }
        // A mirroring placement turns the winding around.
        const bool mirrored = !d.bones && glm::determinant(glm::mat3(d.model)) < 0;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        d.mesh->Bind();
        const SubMesh sm = d.mesh->GetSubMesh(d.subMesh);
        if (sm.count == 0) continue;
        // The last argument is a byte offset into the bound index buffer: first = 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(sm.first) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += sm.count / 3;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

// Makes the GL objects and the shadow template for the current context. RenderCamera calls it
// whenever the generation differs, so it may run again after a context is lost.
void RenderSystem::Impl::Prepare() {
    generation = gl::Generation();
    glGenVertexArrays(1, &skyVao);
    shadowQuad = std::make_shared<Mesh>();
    // A unit square lying flat, facing up.
    shadowQuad->positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    shadowQuad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    shadowQuad->normals.assign(4, glm::vec3(0, 1, 0));
    // Both triangles run clockwise seen from above, matching the GL_CW front face set in
    // RenderCamera.
    shadowQuad->indices = {0, 1, 2, 0, 2, 3};
    shadowQuad->RecalculateBounds();
    // Full in the middle, soft at the rim.
    shadowTexture = RoundDot(32, 0, [](float a) { return 1.0f - (1.0f - a) * (1.0f - a); });
    shadowMaterial = Material();
    shadowMaterial.color = Color(0.1f, 0.08f, 0.12f, 0.55f);
    shadowMaterial.texture = shadowTexture;
    shadowMaterial.lit = false;
    shadowMaterial.transparent = true;
    shadowMaterial.vertexColors = false;
    // Puts the discs on the ground before transparent materials of a higher order, which then
    // blend over them.
    shadowMaterial.sortOrder = -100;
}

RenderSystem::RenderSystem(Window* window) : impl_(std::make_unique<Impl>()), window_(window) { g_instance = this; }
// A newer system may have taken over the global pointer, so it is cleared only if it still points
// here.
RenderSystem::~RenderSystem() {
    if (g_instance == this) g_instance = nullptr;
}
RenderSystem* RenderSystem::Instance() { return g_instance; }

// Out-of-range levels are clamped: -1 becomes Low and 7 becomes High.
void RenderSystem::SetQuality(int level) { g_quality = std::clamp(level, 0, 2); }
int RenderSystem::GetQuality() { return g_quality; }
float RenderSystem::ParticleScale() {
    switch (static_cast<Quality>(g_quality)) {
        case Quality::Low:
            return 0.35f;
        case Quality::Normal:
            return 0.7f;
        default:
            return 1.0f;
    }
}

void RenderSystem::Shutdown() {
    // Releases the old resources but leaves a fresh Impl, so impl_ is never null for a later call.
    impl_ = std::make_unique<Impl>();
    if (g_instance == this) g_instance = nullptr;
}

// Draws all active cameras and leaves the screen framebuffer bound with a full viewport, ready for
// what other systems draw on top. With toScreen false, only cameras with a render texture are
// drawn.
void RenderSystem::Draw(bool toScreen) {
    stats_ = {};
    drewScreen_ = false;
    if (!gl::HasContext()) return;
    if (window_) Screen::SetSize(window_->DrawableWidth(), window_->DrawableHeight());
    Draw2D::Get().Flush();
    std::vector<Camera*> cams;
    for (Camera* c : Camera::All())
        if (c->IsActiveAndEnabled() && (c->targetTexture || (toScreen && window_))) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Render textures first, so the screen's cameras can show them.
    std::stable_partition(cams.begin(), cams.end(), [](Camera* c) { return c->targetTexture != nullptr; });
    for (Camera* c : cams) {
        RenderCamera(*c);
        if (!c->targetTexture) drewScreen_ = true;
    }
    if (toScreen && window_ && !drewScreen_) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl::ScreenFramebuffer());
        glViewport(0, 0, Screen::Width(), Screen::Height());
        // glClear obeys the scissor box, so a leftover one would leave part of the window
        // uncleared.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Set even when no camera drew, so that EndFrame still shows the black frame and anything
    // drawn over it.
    if (toScreen && window_) drewScreen_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, gl::ScreenFramebuffer());
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

void RenderSystem::EndFrame() {
    // After every system has drawn over the scene (widgets, the immediate pass).
    if (drewScreen_ && window_) window_->Swap();
    // Cleared so that a second EndFrame without a Draw does not swap again.
    drewScreen_ = false;
}

void RenderSystem::RenderCamera(Camera& cam) {
    if (!gl::HasContext()) return;
    Impl& im = *impl_;
    if (im.generation != gl::Generation()) im.Prepare();
    // Counts add up until the next Draw resets them, so a direct call is included in the current
    // figures.
    ++stats_.cameras;
    const glm::ivec4 vp = cam.PixelRect();
    im.grade = {
        cam.postProcessing && g_quality >= static_cast<int>(Quality::High), saturation, contrast, vignette, tint, vp};
    if (cam.targetTexture)
        cam.targetTexture->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, gl::ScreenFramebuffer());
    // Must follow the target's Bind(), which sets the viewport to the whole texture.
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear but the scissor box does, so a camera covering part of
    // the target clears only that part.
    glScissor(vp.x, vp.y, vp.z, vp.w);
    // Clearing depth has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The background gradient, when there is one, is drawn after the opaque things at the far plane,
    // so that only the pixels they leave uncovered are shaded.
    const Color* top = nullptr;
    const Color* bottom = nullptr;
    switch (cam.clear) {
        case ClearMode::Color:
            glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // The background takes the finishing look too, so the corners darken evenly.
            if (im.grade.on) top = bottom = &cam.background;
            break;
        case ClearMode::Sky:
            // Colour is left uncleared because the gradient will cover each pixel the opaque
            // things do not.
            glClear(GL_DEPTH_BUFFER_BIT);
            top = &cam.skyTop;
            bottom = &cam.skyBottom;
            break;
        case ClearMode::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }
    im.Collect(cam, stats_);
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane's, so the background passes only with "less or
    // equal".
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    im.DrawItems(im.opaque, cam, stats_);
    if (top) {
        gl::Program& p = gl::GetProgram(im.grade.on ? "sky_graded" : "sky");
        p.Use();
        im.SetGrade(p);
        glUniform4fv(p.Uniform("uTop"), 1, glm::value_ptr(top->Vec()));
        glUniform4fv(p.Uniform("uBottom"), 1, glm::value_ptr(bottom->Vec()));
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        // Core GL needs a vertex array bound even for a draw without vertex buffers; this one is
        // empty.
        glBindVertexArray(im.skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        ++stats_.drawCalls;
    }
    im.DrawItems(im.transparent, cam, stats_);
    glBindVertexArray(0);
    // Leaves neutral state behind; with depth writes still off, a later depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::render
