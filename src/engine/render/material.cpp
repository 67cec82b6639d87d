/*
 * Reads materials from YAML and maps effect parameter names onto their fields. Several names may
 * lead to one field, so a value set under one alias is read back under another, and names without
 * a field go to the private maps. The setters and getters each carry their own alias lists, which
 * have to be kept in step.
 */
#include "engine/render/material.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace engine::render {

namespace {
// "_DissolvePower" gives the dissolve the other way round: 0.65 and above stands whole, 0.2 and
// below is gone.
constexpr float kPowerWhole = 0.65f, kPowerGone = 0.2f;
}  // namespace

// The strings are the names a material file uses, separate from the C++ members they point to. The
// name member and the two parameter maps are not registered.
void Material::Describe(engine::Type<Material>& t) {
    t.Field("color", &Material::color);
    t.Field("texture", &Material::texture);
    t.Field("textureOffset", &Material::textureOffset);
    t.Field("textureScale", &Material::textureScale);
    t.Field("textureRepeat", &Material::textureRepeat);
    t.Field("vertexColors", &Material::vertexColors);
    t.Field("lit", &Material::lit);
    t.Field("transparent", &Material::transparent);
    t.Field("blend", &Material::blend);
    t.Field("doubleSided", &Material::doubleSided);
    t.Field("sortOrder", &Material::sortOrder);
    t.Field("dissolve", &Material::dissolve);
    t.Field("dissolveEdgeColor", &Material::dissolveEdgeColor);
    t.Field("dissolveEdgeWidth", &Material::dissolveEdgeWidth);
    t.Field("dissolveNoiseScale", &Material::dissolveNoiseScale);
}

std::shared_ptr<Material> Material::Load(const std::string& fullPath) {
    YAML::Node doc;
    doc = ReadYamlFile(fullPath);
    auto m = std::make_shared<Material>();
    LoadContext ctx;
    ctx.file = fullPath;
    // An empty file is valid and leaves a material with its default values.
    if (!doc.IsNull()) ReadRecord(doc, m.get(), InfoOf<Material>(), ctx);
    return m;
}

namespace {
// Exact, case-sensitive comparison: "_color" does not match "_Color".
bool Is(std::string_view n, std::initializer_list<std::string_view> names) {
    for (auto x : names)
        if (n == x) return true;
    return false;
}
}  // namespace

void Material::SetFloat(std::string_view n, float v) {
    if (Is(n, {"_Dissolve", "_DissolveAmount"}))
        dissolve = v;
    else if (Is(n, {"_DissolvePower"})) {
        // The power form: 0.65 stands whole and 0.2 is gone; kept as given so that reads return it.
        dissolve = std::clamp((kPowerWhole - v) / (kPowerWhole - kPowerGone), 0.0f, 1.0f);
        floats_[std::string(n)] = v;
    } else if (Is(n, {"_EdgeWidth", "_DissolveEdgeWidth"}))
        dissolveEdgeWidth = v;
    else if (Is(n, {"_DissolveEmissionThickness"}))
        dissolveEdgeWidth = std::abs(v);
    else if (Is(n, {"_NoiseScale", "_DissolveNoiseScale"}))
        dissolveNoiseScale = v;
    else
        floats_[std::string(n)] = v;
}

float Material::GetFloat(std::string_view n) const {
    if (Is(n, {"_Dissolve", "_DissolveAmount"})) return dissolve;
    if (Is(n, {"_EdgeWidth", "_DissolveEdgeWidth", "_DissolveEmissionThickness"})) return dissolveEdgeWidth;
    if (Is(n, {"_NoiseScale", "_DissolveNoiseScale"})) return dissolveNoiseScale;
    // "_DissolvePower" is answered from here, since it has no branch above. A name that was never
    // set reads as 0, and the lookup leaves the map unchanged.
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view n, Color v) {
    if (Is(n, {"_Color", "_BaseColor", "_TintColor"}))
        color = v;
    else if (Is(n, {"_EdgeColor", "_DissolveEdgeColor", "_DissolveEmissionColor"}))
        dissolveEdgeColor = v;
    else
        colors_[std::string(n)] = v;
}

Color Material::GetColor(std::string_view n) const {
    if (Is(n, {"_Color", "_BaseColor", "_TintColor"})) return color;
    if (Is(n, {"_EdgeColor", "_DissolveEdgeColor", "_DissolveEmissionColor"})) return dissolveEdgeColor;
    auto it = colors_.find(n);
    // An unset name gives Color::Clear(), so a caller can't tell it from a colour set to that
    // value.
    return it == colors_.end() ? Color::Clear() : it->second;
}

}  // namespace engine::render
