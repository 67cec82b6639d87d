/*
 * Turns a sprite into a four-corner mesh in the object's space and hands it out as one draw.
 * WorldBounds and Collect both compare the sprite pointer and the flips with those of the last
 * build and call Rebuild when they differ. Colour and texture go into the material at each
 * Collect, so changing them needs no new mesh.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/codec.h"
#include "engine/scene/transform.h"

namespace engine::render {

void SpriteRenderer::Describe(engine::Type<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Rebuild() {
    builtFor_ = sprite.get();
    builtFlipX_ = flipX;
    builtFlipY_ = flipY;
    Mesh& m = *mesh_;
    m.positions.clear();
    m.indices.clear();
    m.uvs.clear();
    m.normals.clear();
    if (sprite) {
        // A 200 by 100 sprite at 100 pixels per unit with pivot (0.5, 0) is 2 by 1 units, from
        // (-1, 0) to (1, 1).
        const glm::vec2 size = sprite->size / std::max(sprite->pixelsPerUnit, 1e-6f);
        const glm::vec2 lo = -sprite->pivot * size, hi = lo + size;
        float u0 = sprite->uv.x, v0 = sprite->uv.y, u1 = sprite->uv.z, v1 = sprite->uv.w;
        // Flipping swaps texture coordinates, not corners, so the quad keeps its place and bounds.
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(v0, v1);
        m.positions = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
        m.uvs = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        m.normals.assign(4, glm::vec3(0, 0, -1));
        m.indices = {0, 1, 2, 0, 2, 3};
    }
    m.RecalculateBounds();
    m.MarkChanged();
}

Bounds SpriteRenderer::WorldBounds() {
    if (builtFor_ != sprite.get() || builtFlipX_ != flipX || builtFlipY_ != flipY || mesh_->positions.empty())
        Rebuild();
    if (!sprite) return {};
    return mesh_->bounds.Transformed(transform().LocalToWorld());
}

void SpriteRenderer::Collect(std::vector<DrawItem>& out, const Camera&) {
    if (!sprite) return;
    if (builtFor_ != sprite.get() || builtFlipX_ != flipX || builtFlipY_ != flipY) Rebuild();
    const Material* base = materials.empty() || !materials[0] ? nullptr : materials[0].get();
    // Works on a copy, so the forced settings below do not reach a material shared with other
    // renderers.
    drawn_ = base ? *base : Material();
    if (!base) {
        drawn_.lit = false;
        drawn_.vertexColors = false;
    }
    drawn_.transparent = true;
    drawn_.doubleSided = true;
    drawn_.texture = sprite->texture;
    drawn_.color = (base ? base->color : Color::White()) * color;
    // The item borrows mesh_ and drawn_, so it is good only while this renderer lives, and the
    // next Collect overwrites drawn_.
    out.push_back({mesh_.get(), 0, &drawn_, transform().LocalToWorld(), nullptr});
}

}  // namespace engine::render
