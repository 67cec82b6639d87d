#pragma once
// A scene named by text.
#include <string>

#include "engine/scene/codec.h"

namespace Utilities {

class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    std::string m_SceneName;
    /// Only the content tools use it, to fill the name.
    std::string m_SceneAsset;

    const std::string& name() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

    static void Describe(engine::Type<SceneField>& t) {
        t.Field("m_SceneName", &SceneField::m_SceneName);
        t.Field("m_SceneAsset", &SceneField::m_SceneAsset);
    }
};

}  // namespace Utilities

namespace engine {
/// A scene's name as plain text, or the full record.
template <>
struct Codec<Utilities::SceneField> {
    static void Read(const YAML::Node& n, Utilities::SceneField& out, LoadContext& ctx) {
        if (n.IsScalar())
            out.m_SceneName = ScalarText(n, ctx, "a scene's name");
        else
            ReadRecord(n, &out, InfoOf<Utilities::SceneField>(), ctx);
    }
};
}  // namespace engine
