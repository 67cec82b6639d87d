#pragma once
// The engine's GLSL ES 3.00 programs, by name.
#include <string>

namespace engine::render::gl {

struct ShaderSource {
    std::string vertex, fragment;
};

/// Throws std::runtime_error for a name that has no program.
const ShaderSource& FindShaderSource(const std::string& name);
/// The name of the standard program for a draw: skinned or rigid, fog mode 0 (none) to 3, with the
/// dissolve effect or without, with the finishing look or without.
std::string StandardProgramName(bool skinned, int fogMode, bool dissolve, bool graded);

/// The vertex layout every mesh and batch uses: attribute locations of the standard program.
enum Attribute { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kJoints = 4, kWeights = 5 };
/// Bones one skinned draw can carry; characters stay well under it.
constexpr int kMaxBones = 64;

}  // namespace engine::render::gl
