/*
 * Finds described types by name or C++ type, and the fields and operations within them, and turns
 * YAML arguments into the typed value an operation takes. The lookups return null when nothing
 * matches. The registry points to type descriptions that live elsewhere, but stores enum
 * descriptions itself.
 */
#include "engine/scene/type.h"

#include <fmt/format.h>

#include "engine/scene/codec.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // The first match wins, so a field described before Base() hides a base field of the same
    // name.
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

std::string TypeInfo::FieldNames() const {
    std::string s;
    for (auto& f : fields) s += (s.empty() ? "" : ", ") + f.name;
    return s.empty() ? "no fields" : s;
}

std::string TypeInfo::OperationNames() const {
    std::string s;
    for (auto& o : operations) s += (s.empty() ? "" : ", ") + o.name;
    return s.empty() ? "no operations" : s;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const std::string& name, std::type_index t, TypeInfo& info) {
    // Only the address is kept, so info must outlive the registry; a repeated name replaces the
    // earlier entry.
    byName_[name] = &info;
    byType_[t] = &info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::EnumOf(std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> out;
    // Record() sets no create, so records are left out; the map yields the names in sorted order.
    for (auto& [name, info] : byName_)
        if (info->create) out.push_back(name);
    return out;
}

OperationArg ArgFromYaml(const YAML::Node& n, const std::string& kind, LoadContext& ctx) {
    if (kind == "none") {
        // The node itself is tested first because IsNull can throw on one from a missing key.
        if (n && !n.IsNull()) ctx.Fail("this operation takes no argument");
        return {};
    }
    if (!n || n.IsNull()) ctx.Fail(fmt::format("this operation takes an argument ({})", kind));
    if (kind == "bool") {
        bool b = false;
        ReadValue(n, b, ctx);
        return b;
    }
    if (kind == "int") {
        int i = 0;
        ReadValue(n, i, ctx);
        return i;
    }
    if (kind == "float") {
        float f = 0;
        ReadValue(n, f, ctx);
        return f;
    }
    // Any other kind is read as a string.
    std::string s;
    ReadValue(n, s, ctx);
    return s;
}

}  // namespace engine
