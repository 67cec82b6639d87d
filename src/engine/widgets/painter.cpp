/*
 * Turns rectangles, sprites, fills and glyph runs into triangle lists in local units and passes
 * them to Mesh, which moves them to pixels. Mesh then draws at once or, while a recording is set
 * through Record, appends to it. Recording::Submit later sorts the stored commands and replays
 * them through Draw2D with their clips. The recording pointer is shared by all these functions and
 * not owned, so it must be reset before the recording goes away. Indices are 16-bit and count from
 * the mesh's own first vertex.
 */
#include "engine/widgets/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/widgets/rich_text.h"

namespace engine::widgets::paint {

using render::Vertex2D;

namespace {
Recording* g_recording = nullptr;
}

void Record(Recording* recording) { g_recording = recording; }

void Recording::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    clips.clear();
    clip = -1;
}

// Gives each command a depth from the earlier ones it overlaps, then sorts by depth, clip and
// texture. Example: A and C use one texture, B another, and only B overlaps A. The depths are 0,
// 1, 0 for A, B, C, so the order becomes A, C, B and the two that share a texture stand together.
void Recording::Submit() {
    // A command must follow every earlier one it overlaps, one step later when they cannot share a run.
    const size_t n = commands.size();
    std::vector<int> depth(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Command& c = commands[i];
        for (size_t j = 0; j < i; ++j) {
            const Command& o = commands[j];
            // Rectangles that merely touch along an edge do not count as overlapping.
            if (o.bounds.max.x <= c.bounds.min.x || c.bounds.max.x <= o.bounds.min.x ||
                o.bounds.max.y <= c.bounds.min.y || c.bounds.max.y <= o.bounds.min.y)
                continue;
            // An overlapping pair with the same texture and clip may share a depth, because the
            // sort below then leaves the two in recorded order.
            depth[i] = std::max(depth[i], depth[j] + (o.texture != c.texture || o.clip != c.clip ? 1 : 0));
        }
    }
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    // The sort must be stable: commands equal in depth, clip and texture may overlap, and swapping
    // them would change which one is on top.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (depth[a] != depth[b]) return depth[a] < depth[b];
        if (commands[a].clip != commands[b].clip) return commands[a].clip < commands[b].clip;
        return commands[a].texture < commands[b].texture;
    });
    render::Draw2D& d = render::Draw2D::Get();
    // At most one entry of clips is pushed at a time, so the old one is popped before the next is
    // pushed, and the last one after the loop.
    int current = -1;
    for (size_t k : order) {
        const Command& c = commands[k];
        if (c.clip != current) {
            if (current >= 0) d.PopClip();
            if (c.clip >= 0) d.PushClip(clips[size_t(c.clip)].min, clips[size_t(c.clip)].max);
            current = c.clip;
        }
        // Stored indices are not shifted, so each command gets only its own span of vertices.
        d.Triangles(c.texture, std::span(vertices).subspan(c.firstVertex, c.vertexCount),
                    std::span(indices).subspan(c.firstIndex, c.indexCount));
    }
    if (current >= 0) d.PopClip();
}

// Overwrites the caller's vertices with their pixel positions, so the same vector must not be
// passed twice.
void Mesh(const glm::mat4& m, const render::Texture* texture, std::vector<Vertex2D>& vertices,
          const std::vector<uint16_t>& indices) {
    if (indices.empty()) return;
    // Starts inside out, so that the first vertex sets both corners.
    Rect bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (auto& v : vertices) {
        v.position = glm::vec2(m * glm::vec4(v.position, 0, 1));
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
    if (!g_recording) return render::Draw2D::Get().Triangles(texture, vertices, indices);
    Recording& r = *g_recording;
    // The sizes before the append are the command's first vertex and first index, so the command
    // has to be pushed before the data is inserted.
    r.commands.push_back(
        {texture, r.clip, r.vertices.size(), vertices.size(), r.indices.size(), indices.size(), bounds});
    r.vertices.insert(r.vertices.end(), vertices.begin(), vertices.end());
    r.indices.insert(r.indices.end(), indices.begin(), indices.end());
}

// The uv's x and y belong to the minimum corner, z and w to the maximum corner.
void Rectangle(const glm::mat4& m, const render::Texture* texture, const Rect& r, glm::vec4 uv, Color c) {
    const glm::vec4 col = c.Vec();
    std::vector<Vertex2D> v = {{r.min, {uv.x, uv.y}, col},
                               {{r.max.x, r.min.y}, {uv.z, uv.y}, col},
                               {r.max, {uv.z, uv.w}, col},
                               {{r.min.x, r.max.y}, {uv.x, uv.w}, col}};
    static const std::vector<uint16_t> quad = {0, 1, 2, 0, 2, 3};
    Mesh(m, texture, v, quad);
}

// Cuts the rectangle and the sprite into three columns and rows. The border argument sets the cuts
// on screen, the sprite's own border sets them in the texture, so the two may differ in scale.
void Sliced(const glm::mat4& m, const render::Sprite& s, const Rect& r, glm::vec4 border, Color c, bool fillCenter) {
    const glm::vec2 size = r.Size();
    // Borders larger than the rectangle shrink together, so the corners never overlap.
    const float sx = border.x + border.z > size.x && border.x + border.z > 0 ? size.x / (border.x + border.z) : 1;
    const float sy = border.y + border.w > size.y && border.y + border.w > 0 ? size.y / (border.y + border.w) : 1;
    // At least one pixel, as the sizes are divisors below.
    const glm::vec2 px = glm::max(s.size, glm::vec2(1));
    const float du = s.uv.z - s.uv.x, dv = s.uv.w - s.uv.y;
    // With borders 30 and 30 on a rectangle 40 wide that starts at 0, sx is 2/3 and the cuts are
    // 0, 20, 20, 40. The middle column then has no width and is skipped in the loop.
    const float xs[4] = {r.min.x, r.min.x + border.x * sx, r.max.x - border.z * sx, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + border.y * sy, r.max.y - border.w * sy, r.max.y};
    const float us[4] = {s.uv.x, s.uv.x + du * s.border.x / px.x, s.uv.z - du * s.border.z / px.x, s.uv.z};
    const float vs[4] = {s.uv.y, s.uv.y + dv * s.border.y / px.y, s.uv.w - dv * s.border.w / px.y, s.uv.w};
    // The stretched middle samples half a texel in from the borders: smooth filtering would otherwise
    // smear the border's colour far into it.
    const float hu = 0.5f * du / px.x, hv = 0.5f * dv / px.y;
    // The limits stop the half-texel inset from crossing the opposite border when the middle is
    // narrower than that. A middle one texel wide samples its centre at both ends.
    const float cu[2] = {std::min(us[1] + hu, us[2]), std::max(us[2] - hu, us[1])};
    const float cv[2] = {std::min(vs[1] + hv, vs[2]), std::max(vs[2] - hv, vs[1])};
    const glm::vec4 col = c.Vec();
    std::vector<Vertex2D> v;
    std::vector<uint16_t> idx;
    // Nine cells of four vertices and six indices.
    v.reserve(36);
    idx.reserve(54);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            const float u0 = x == 1 ? cu[0] : us[x], u1 = x == 1 ? cu[1] : us[x + 1];
            const float v0 = y == 1 ? cv[0] : vs[y], v1 = y == 1 ? cv[1] : vs[y + 1];
            const uint16_t a = uint16_t(v.size());
            v.push_back({{xs[x], ys[y]}, {u0, v0}, col});
            v.push_back({{xs[x + 1], ys[y]}, {u1, v0}, col});
            v.push_back({{xs[x + 1], ys[y + 1]}, {u1, v1}, col});
            v.push_back({{xs[x], ys[y + 1]}, {u0, v1}, col});
            idx.insert(idx.end(), {a, uint16_t(a + 1), uint16_t(a + 2), a, uint16_t(a + 2), uint16_t(a + 3)});
        }
    Mesh(m, s.texture.get(), v, idx);
}

// Lays one quad per tile from the bottom left corner; a tile size of zero or less draws the sprite
// once over the whole rectangle.
void Tiled(const glm::mat4& m, const render::Sprite& s, const Rect& r, glm::vec2 tile, Color c) {
    if (tile.x <= 0 || tile.y <= 0) return Rectangle(m, s.texture.get(), r, s.uv, c);
    const glm::vec2 size = r.Size();
    // The cap of 64 a side keeps the mesh to 64 x 64 x 4 = 16384 vertices, which 16-bit indices
    // can address.
    const int nx = std::min(int(std::ceil(size.x / tile.x)), 64), ny = std::min(int(std::ceil(size.y / tile.y)), 64);
    const glm::vec4 col = c.Vec();
    std::vector<Vertex2D> v;
    std::vector<uint16_t> idx;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const glm::vec2 a = r.min + glm::vec2(x, y) * tile;
            const glm::vec2 b = glm::min(a + tile, r.max);
            // The texture is cut by the same fraction as the tile. With tiles of 100 on a width of
            // 250, the third runs from 200 to 250 and takes half of the sprite.
            const glm::vec2 f = (b - a) / tile;  // a part tile at the far edges
            const float u1 = s.uv.x + (s.uv.z - s.uv.x) * f.x, v1 = s.uv.y + (s.uv.w - s.uv.y) * f.y;
            const uint16_t base = uint16_t(v.size());
            v.push_back({a, {s.uv.x, s.uv.y}, col});
            v.push_back({{b.x, a.y}, {u1, s.uv.y}, col});
            v.push_back({b, {u1, v1}, col});
            v.push_back({{a.x, b.y}, {s.uv.x, v1}, col});
            idx.insert(idx.end(),
                       {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2), uint16_t(base + 3)});
        }
    Mesh(m, s.texture.get(), v, idx);
}

void Filled(const glm::mat4& m, const render::Texture* texture, glm::vec4 uv, const Rect& r, Color c, int method,
            int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    auto uvAt = [&](glm::vec2 p) {
        // The lower bound avoids a division by zero when the rectangle has no width or height.
        const glm::vec2 f = (p - r.min) / glm::max(r.Size(), glm::vec2(1e-6f));
        return glm::vec2(uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y);
    };
    // The method number doubles as the axis. Width 200, amount 0.25 and an origin other than 0
    // fill 150 to 200 with the last quarter of the texture, so the picture is cut and not
    // squeezed.
    if (method == 0 || method == 1) {
        Rect part = r;
        const int axis = method;
        const float len = r.Size()[axis] * amount;
        if (origin == 0)
            part.max[axis] = r.min[axis] + len;
        else
            part.min[axis] = r.max[axis] - len;
        const glm::vec2 a = uvAt(part.min), b = uvAt(part.max);
        return Rectangle(m, texture, part, {a.x, a.y, b.x, b.y}, c);
    }
    // Radial: a fan from the centre, swept from the origin's side.
    constexpr float kPi = 3.14159265358979f;
    const glm::vec2 center = r.Center(), half = r.Size() * 0.5f;
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // With y up, origins 0 to 3 start at the bottom, right, top and left.
    const float start = startAngles[std::clamp(origin, 0, 3)];
    const float sweep = 2 * kPi * amount * (clockwise ? -1.0f : 1.0f);
    // Follows a ray from the centre to the side it reaches first. A direction nearly parallel to a
    // side gets a huge distance, so the other axis decides.
    auto edge = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return center + d * std::min(tx, ty);
    };
    std::vector<float> angles = {start};
    // The fan needs a vertex at each corner it passes, or a straight edge would cut that corner
    // off. A square filled by half, counterclockwise from the bottom, gets the angles -90, -45, 45
    // and 90 degrees, which make three triangles.
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float ca : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = ca + float(turn) * 2 * kPi;
            // Fraction of the sweep at which the corner is met. Dividing by the signed sweep makes
            // one test serve both directions, and the whole turns added above bring each corner
            // into the swept range.
            const float t = (a - start) / sweep;
            if (t > 0 && t < 1) angles.push_back(a);
        }
    angles.push_back(start + sweep);
    std::sort(angles.begin(), angles.end(),
              [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    const glm::vec4 col = c.Vec();
    std::vector<Vertex2D> v = {{center, uvAt(center), col}};
    for (float a : angles) {
        const glm::vec2 p = edge(a);
        v.push_back({p, uvAt(p), col});
    }
    std::vector<uint16_t> idx;
    for (size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, uint16_t(i), uint16_t(i + 1)});
    Mesh(m, texture, v, idx);
}

// Draws in passes over all glyphs: shadows, then outlines, then faces. Finishing one pass before
// the next keeps a glyph's outline from covering its neighbour's face.
void Text(const glm::mat4& m, render::Font& font, const TextLayout& layout, glm::vec2 origin, const TextLook& look) {
    if (layout.glyphs.empty()) return;
    std::vector<Vertex2D> v;
    std::vector<uint16_t> idx;
    const render::Texture* atlas = nullptr;
    auto flush = [&] {
        if (idx.empty()) return;
        if (!atlas) atlas = font.Atlas();
        Mesh(m, atlas, v, idx);
        v.clear();
        idx.clear();
    };
    auto emit = [&](const PlacedGlyph& g, glm::vec2 offset, Color c) {
        // Flushes before a glyph would take the mesh past 65000 vertices, which keeps indices
        // within 16 bits and each quad in one mesh.
        if (v.size() + 4 > 65000) flush();
        const render::Glyph& gl = font.GetGlyph(g.code, g.pixelSize, g.bold);
        const glm::vec2 a = g.min + origin + offset, b = g.max + origin + offset;
        // Italic leans about the baseline.
        const float lean = g.italic ? 0.21f : 0.0f;
        const float base = g.baseline + origin.y + offset.y;
        // An edge 10 units above the baseline moves 2.1 to the right, one below it moves left, and
        // the baseline stays put.
        const float l0 = (a.y - base) * lean, l1 = (b.y - base) * lean;
        const glm::vec4 col = c.Vec();
        const uint16_t i = uint16_t(v.size());
        v.push_back({{a.x + l0, a.y}, {gl.uv.x, gl.uv.y}, col});
        v.push_back({{b.x + l0, a.y}, {gl.uv.z, gl.uv.y}, col});
        v.push_back({{b.x + l1, b.y}, {gl.uv.z, gl.uv.w}, col});
        v.push_back({{a.x + l1, b.y}, {gl.uv.x, gl.uv.w}, col});
        idx.insert(idx.end(), {i, uint16_t(i + 1), uint16_t(i + 2), i, uint16_t(i + 2), uint16_t(i + 3)});
    };
    // The atlas may grow while glyphs are fetched: fetch them all before reading it.
    for (const auto& g : layout.glyphs) font.GetGlyph(g.code, g.pixelSize, g.bold);
    atlas = font.Atlas();
    auto faded = [&](Color base, const PlacedGlyph& g) {
        return Color(base.r, base.g, base.b, base.a * g.color.a * look.tint.a);
    };
    if (look.shadowOffset != glm::vec2(0) && look.shadow.a > 0)
        for (const auto& g : layout.glyphs) emit(g, look.shadowOffset, faded(look.shadow, g));
    if (look.outlineWidth > 0 && look.outline.a > 0) {
        // The diagonal copies are scaled by about 1/sqrt(2), so that all eight lie at the same
        // distance from the glyph.
        const float w = look.outlineWidth, d = w * 0.7071f;
        const glm::vec2 around[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const auto& g : layout.glyphs)
            for (auto o : around) emit(g, o, faded(look.outline, g));
    }
    for (const auto& g : layout.glyphs) emit(g, {0, 0}, g.color * (g.colored ? look.tagTint : look.tint));
    flush();
}

}  // namespace engine::widgets::paint
