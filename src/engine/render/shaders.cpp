/*
 * Holds the GLSL text of the engine's programs in pieces and joins them into named vertex and
 * fragment pairs. FindShaderSource builds the whole table at its first call, putting a header of
 * #define lines before shared bodies, so that one body yields the skinned, fogged, dissolving and
 * graded variants. StandardProgramName makes the keys for the table and for a caller's lookup
 * alike, which keeps the two in step.
 */
#include "engine/render/shaders.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace engine::render::gl {
namespace {

// Takes positions in pixels from the bottom left of the target. On a 1280 by 720 target, (0, 0)
// becomes (-1, -1) and (640, 360) becomes (0, 0), the centre.
const char* k2DVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* k2DFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; }
)";

// Bones arrive already in world space, so a skinned draw needs no model matrix.
const char* kStandardVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uViewProj;
uniform vec4 uTexST;
#ifdef SKINNED
uniform mat4 uBones[BONES];
#endif
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vLocal;
out float vDepth;
void main() {
#ifdef SKINNED
    // Bone numbers past the uniform array would read anything: keep them inside it.
    ivec4 j = ivec4(min(aJoints, vec4(float(BONES - 1))));
    mat4 skin = aWeights.x * uBones[j.x] + aWeights.y * uBones[j.y] + aWeights.z * uBones[j.z] + aWeights.w * uBones[j.w];
    vec4 world = skin * vec4(aPos, 1.0);
    vNormal = mat3(skin) * aNormal;
#else
    vec4 world = uModel * vec4(aPos, 1.0);
    vNormal = uNormalMatrix * aNormal;
#endif
    vLocal = aPos;
    vColor = aColor;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vDepth = (uView * world).z;
    gl_Position = uViewProj * world;
}
)";

// Goes before a fragment body, since GLSL wants Grade declared before main calls it. The vignette
// leaves the centre alone and is strongest in the corners: there dot(d, d) * 2 is 1 and the colour
// is scaled by 1 - uVignette.
const char* kGrade = R"(
#ifdef GRADE
uniform float uSaturation;
uniform float uContrast;
uniform vec3 uTint;
uniform float uVignette;
uniform vec4 uViewport;
// The finishing look, applied as each fragment is drawn: no second pass over the picture, which
// software rendering could not afford. It is affine in the colour, so blending keeps it exact.
vec3 Grade(vec3 c) {
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(l), c, uSaturation);
    c = (c - 0.5) * uContrast + 0.5;
    c *= uTint;
    vec2 d = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw - 0.5;
    c *= 1.0 - uVignette * dot(d, d) * 2.0;
    return clamp(c, 0.0, 1.0);
}
#else
// A branch on a uniform costs both sides in a software rasteriser, so the plain look is its own program.
vec3 Grade(vec3 c) { return c; }
#endif
)";

// The order matters: the dissolve edge is coloured before lighting, so it is shaded and fogged
// like the surface, and Grade comes last, over the fog. In fog mode 1, uFog.x and uFog.y are the
// start and end depth: with 10 and 30, a depth of 15 gives f = 0.75, three quarters surface
// colour. The 1e-4 avoids a division by zero when the two are equal. Modes 2 and 3 take uFog.z as
// the density.
const char* kStandardFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vLocal;
in float vDepth;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uVertexColors;
uniform float uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uDissolve;
uniform vec4 uEdgeColor;
uniform float uEdgeWidth;
uniform float uNoiseScale;
out vec4 outColor;

#ifdef DISSOLVE
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
#endif

void main() {
    vec4 c = uColor * texture(uTex, vUv);
    c *= mix(vec4(1.0), vColor, uVertexColors);
#ifdef DISSOLVE
    float n = Noise(vLocal * uNoiseScale);
    // Reaching 1 removes every fragment, whatever the noise gives.
    if (n < uDissolve * 1.001) discard;
    if (n < uDissolve + uEdgeWidth) c.rgb = mix(c.rgb, uEdgeColor.rgb, uEdgeColor.a);
#endif
    if (uLit > 0.5) {
        float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
#if FOG != 0
    float z = max(vDepth, 0.0);
#if FOG == 1
    float f = clamp((uFog.y - z) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
#elif FOG == 2
    float f = exp(-uFog.z * z);
#else
    float f = exp(-(uFog.z * z) * (uFog.z * z));
#endif
    c.rgb = mix(uFogColor, c.rgb, f);
#endif
    c.rgb = Grade(c.rgb);
    outColor = c;
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), a triangle
// that reaches past the viewport. vHeight runs from 0 at the bottom edge to 1 at the top one, and
// z = w puts the sky on the far plane.
const char* kSkyVertex = R"(#version 300 es
precision highp float;
out float vHeight;
void main() {
    // One triangle over the whole viewport.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = p.y;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 outColor;
void main() {
    vec4 c = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0));
    outColor = vec4(Grade(c.rgb), c.a);
}
)";

// The #version line has to come first in a GLSL source, so a body joined to this header carries
// none of its own. The defines follow it, ahead of the #if lines that test them.
std::string Header(const char* defines) { return fmt::format("#version 300 es\nprecision highp float;\n{}", defines); }

}  // namespace

// Skinned, fog mode 2, dissolving and graded gives "standard_skinned_fog2_dissolve_graded".
std::string StandardProgramName(bool skinned, int fogMode, bool dissolve, bool graded) {
    std::string name = skinned ? "standard_skinned" : "standard";
    if (fogMode > 0) name += fmt::format("_fog{}", fogMode);
    if (dissolve) name += "_dissolve";
    if (graded) name += "_graded";
    return name;
}

// The table is filled once and not changed afterwards, so the returned reference stays good while
// the program runs.
const ShaderSource& FindShaderSource(const std::string& name) {
    static const std::map<std::string, ShaderSource> sources = [] {
        std::map<std::string, ShaderSource> m;
        m["2d"] = {k2DVertex, k2DFragment};
        // BONES comes from kMaxBones, so the shader's array and the C++ limit cannot drift apart.
        const std::string skinned = fmt::format("#define SKINNED\n#define BONES {}\n", kMaxBones);
        for (const char* suffix : {"", "_graded"}) {
            const std::string grade = *suffix ? "#define GRADE\n" : "";
            m[std::string("sky") + suffix] = {kSkyVertex, Header(grade.c_str()) + kGrade + kSkyFragment};
            // The standard programs, one for each fog mode and with or without the dissolve: a software
            // rasteriser runs every side of a branch, and a program that may discard loses the depth test
            // before shading.
            for (int fog = 0; fog <= 3; ++fog)
                for (bool dissolve : {false, true}) {
                    // FOG is defined even for mode 0, because GLSL ES rejects an #if on an
                    // undefined name.
                    const std::string defines =
                        grade + fmt::format("#define FOG {}\n", fog) + (dissolve ? "#define DISSOLVE\n" : "");
                    const std::string fragment = Header(defines.c_str()) + kGrade + kStandardFragment;
                    const std::string name = StandardProgramName(false, fog, dissolve, *suffix != 0);
                    m[name] = {Header("") + kStandardVertex, fragment};
                    // Skinning changes the vertex half only, so the rigid and skinned programs
                    // share one fragment text.
                    m[StandardProgramName(true, fog, dissolve, *suffix != 0)] = {
                        Header(skinned.c_str()) + kStandardVertex, fragment};
                }
        }
        return m;
    }();
    auto it = sources.find(name);
    // A fog mode above 3 ends here too: "standard_fog4" is not in the table.
    if (it == sources.end()) throw std::runtime_error(fmt::format("no shader named '{}'", name));
    return it->second;
}

}  // namespace engine::render::gl
