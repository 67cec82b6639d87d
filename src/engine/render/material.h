#pragma once
// How a surface looks: colour, texture, vertex colours, light, transparency and the dissolve effect.
// A material asset is a YAML file ("materials/steel.yaml") of these fields, or one made in code.
// Effects address their parameters by name: "_Color", "_MainTex", "_Dissolve", "_EdgeColor",
// "_EdgeWidth", "_NoiseScale".
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/type.h"

namespace engine::render {

class Texture;

enum class BlendMode { Alpha, Additive };

class Material {
public:
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    glm::vec2 textureOffset{0}, textureScale{1};
    /// Tiles the texture past its edges (a belt's tread that scrolls); otherwise its edges stretch.
    bool textureRepeat = false;
    bool vertexColors = true;
    bool lit = true;
    bool transparent = false;
    BlendMode blend = BlendMode::Alpha;
    /// Draws both sides (flags, leaves); otherwise the back is culled.
    bool doubleSided = false;
    /// Among transparent things at the same distance, higher draws later.
    int sortOrder = 0;
    /// 0 whole, 1 gone; the edge glows with `dissolveEdgeColor` over `dissolveEdgeWidth` of noise.
    float dissolve = 0;
    Color dissolveEdgeColor{1.0f, 0.55f, 0.1f, 1.0f};
    float dissolveEdgeWidth = 0.06f;
    float dissolveNoiseScale = 6;
    std::string name;

    static void Describe(engine::Type<Material>& t);
    /// Loads a material file; throws ContentError with the file and line.
    static std::shared_ptr<Material> Load(const std::string& fullPath);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;

private:
    // Parameters that no effect of ours reads are kept, so that what is set reads back.
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine::render
