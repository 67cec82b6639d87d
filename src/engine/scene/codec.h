#pragma once
// Reading content values: numbers, texts, vectors, colours, enumerations, lists, records, references
// and assets, with template parameters substituted and errors that give file, line and what was expected.
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace engine {

class Object;
class Scene;

/// Parameters of a template instance, already resolved where the instance was written.
struct ParamScope {
    std::map<std::string, YAML::Node, std::less<>> values;
};

struct LoadContext {
    std::string file;
    YAML::Mark mark;
    Object* self = nullptr;  // the object whose values are read
    Object* root = nullptr;  // the template instance's root; null for a scene's own objects
    Scene* scene = nullptr;
    const ParamScope* params = nullptr;
    std::vector<std::function<void()>>* deferred = nullptr;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;
    /// Notes where `n` stands, then substitutes "$name" and "${expression}".
    YAML::Node Resolve(const YAML::Node& n);
    /// Runs `f` with a copy of this context once the whole tree is built (references, bindings).
    void Defer(std::function<void(LoadContext&)> f);
    /// Path rules: "." this object; "./A", "../A" from it; "/A/B" from the scene's roots; "A/B" from
    /// the template instance's root, or the scene's roots outside a template.
    Object* FindObject(std::string_view path) const;
};

std::string ScalarText(const YAML::Node& n, LoadContext& ctx, std::string_view expected);

/// Parses a YAML file; a mistake is a ContentError naming `shownAs` (the file itself when empty), the
/// line and the column.
YAML::Node ReadYamlFile(const std::string& fullPath, const std::string& shownAs = {});

template <class T, class Enable = void>
struct Codec {
    static void Read(const YAML::Node& n, T& out, LoadContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(ReadEnum(n, std::type_index(typeid(T)), ctx));
        } else if constexpr (Described<T>) {
            ReadRecord(n, &out, InfoOf<T>(), ctx);
        } else {
            static_assert(sizeof(T) == 0, "no content codec for this type");
        }
    }
    static int ReadEnum(const YAML::Node& n, std::type_index t, LoadContext& ctx);
};

void ReadRecord(const YAML::Node& n, void* self, const TypeInfo& info, LoadContext& ctx);
int ReadEnumValue(const YAML::Node& n, std::type_index t, LoadContext& ctx);

template <class T, class E>
int Codec<T, E>::ReadEnum(const YAML::Node& n, std::type_index t, LoadContext& ctx) {
    return ReadEnumValue(n, t, ctx);
}

template <class M>
void ReadValue(const YAML::Node& n, M& out, LoadContext& ctx) {
    YAML::Node v = ctx.Resolve(n);
    Codec<M>::Read(v, out, ctx);
}

template <>
struct Codec<bool> {
    static void Read(const YAML::Node& n, bool& out, LoadContext& ctx);
};
template <>
struct Codec<std::string> {
    static void Read(const YAML::Node& n, std::string& out, LoadContext& ctx);
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const YAML::Node& n, T& out, LoadContext& ctx) {
        std::string s = ScalarText(n, ctx, std::is_integral_v<T> ? "a whole number" : "a number");
        const char* b = s.data();
        const char* e = b + s.size();
        if (!s.empty() && *b == '+') ++b;
        auto r = std::from_chars(b, e, out);
        if (r.ec != std::errc() || r.ptr != e)
            ctx.Fail(fmt::format("expected {}, found '{}'", std::is_integral_v<T> ? "a whole number" : "a number", s));
    }
};

template <int N>
void ReadFloats(const YAML::Node& n, float* out, LoadContext& ctx);

template <>
struct Codec<glm::vec2> {
    static void Read(const YAML::Node& n, glm::vec2& out, LoadContext& ctx) { ReadFloats<2>(n, &out.x, ctx); }
};
template <>
struct Codec<glm::vec3> {
    static void Read(const YAML::Node& n, glm::vec3& out, LoadContext& ctx) { ReadFloats<3>(n, &out.x, ctx); }
};
template <>
struct Codec<glm::vec4> {
    static void Read(const YAML::Node& n, glm::vec4& out, LoadContext& ctx) { ReadFloats<4>(n, &out.x, ctx); }
};
/// Rotations are written as Euler angles in degrees.
template <>
struct Codec<glm::quat> {
    static void Read(const YAML::Node& n, glm::quat& out, LoadContext& ctx);
};
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
template <>
struct Codec<Color> {
    static void Read(const YAML::Node& n, Color& out, LoadContext& ctx);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const YAML::Node& n, std::vector<T>& out, LoadContext& ctx) {
        if (n.IsNull()) {
            out.clear();
            return;
        }
        if (!n.IsSequence()) ctx.Fail("expected a list");
        out.clear();
        out.resize(n.size());
        for (size_t i = 0; i < n.size(); ++i) ReadValue(n[i], out[i], ctx);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const YAML::Node& n, std::optional<T>& out, LoadContext& ctx) {
        if (n.IsNull()) {
            out.reset();
            return;
        }
        out.emplace();
        Codec<T>::Read(n, *out, ctx);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(const YAML::Node& n, std::map<std::string, T>& out, LoadContext& ctx) {
        out.clear();
        if (n.IsNull()) return;
        if (!n.IsMap()) ctx.Fail("expected a mapping");
        for (auto it = n.begin(); it != n.end(); ++it) ReadValue(it->second, out[it->first.as<std::string>()], ctx);
    }
};

/// Finds the object of a reference path and hands it over; a missing one is a content error.
void ResolveObjectRef(const YAML::Node& n, LoadContext& ctx, std::function<void(Object&, LoadContext&)> set);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const YAML::Node& n, Ref<T>& out, LoadContext& ctx) {
        out.Reset();
        if (n.IsNull()) return;
        ResolveObjectRef(n, ctx, [&out](Object& o, LoadContext& c) {
            if constexpr (std::is_same_v<T, Object>) {
                out = &o;
            } else {
                T* t = o.template Get<T>();
                if (!t) c.Fail(fmt::format("object '{}' has no {} component", o.Path(), InfoOf<T>().name));
                out = t;
            }
        });
    }
};

/// Loads an asset through the loader registered for its type; see engine/assets.
std::shared_ptr<void> LoadAssetErased(std::type_index t, const std::string& path, LoadContext& ctx);

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const YAML::Node& n, std::shared_ptr<T>& out, LoadContext& ctx) {
        if (n.IsNull()) {
            out.reset();
            return;
        }
        const std::string path = ScalarText(n, ctx, "an asset path");
        out = std::static_pointer_cast<T>(LoadAssetErased(std::type_index(typeid(std::remove_const_t<T>)), path, ctx));
    }
};

}  // namespace engine
