/*
 * A plain colour value with blending, tinting and a few constants; no operation clamps its result.
 */
#pragma once
#include <glm/vec4.hpp>

namespace engine {

/// Four channels in 0..1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    glm::vec4 Vec() const { return {r, g, b, a}; }
    static Color FromVec(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }
    // `t` may lie outside 0..1 and then extrapolates: from 0.25 to 0.5 at 2 gives 0.75.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its colour is black, so halfway from here to White is a grey of 0.5.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
