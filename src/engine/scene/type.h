#pragma once
// Types that content can name: each component and record states its fields and bindable operations
// once, in `static void Describe(engine::Type<T>&)`. Each folder lists its components in one
// registration file.
#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

class Component;
class Object;
class Scene;
struct LoadContext;

/// A content mistake, with the file, line and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const YAML::Node&, LoadContext&)> read;
};

struct OperationInfo {
    std::string name;
    /// "none", "bool", "int", "float" or "string".
    std::string argKind;
    std::function<void(void* self, const OperationArg&)> invoke;
};

class TypeInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Components only: makes one, and gives the address that fields and operations take.
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> self;
    int defaultOrder = 0;

    const FieldInfo* FindField(std::string_view n) const;
    const OperationInfo* FindOperation(std::string_view n) const;
    std::string FieldNames() const;
    std::string OperationNames() const;
};

OperationArg ArgFromYaml(const YAML::Node& n, const std::string& kind, LoadContext& ctx);

template <class A>
A ArgAs(const OperationArg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&a)) return *s;
        return {};
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
        return D{};
    } else {
        if (auto* f = std::get_if<float>(&a)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
        return D{};
    }
}

template <class A>
std::string ArgKind() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>)
        return "string";
    else if constexpr (std::is_same_v<D, bool>)
        return "bool";
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return "int";
    else
        return "float";
}

template <class M>
void ReadValue(const YAML::Node& n, M& out, LoadContext& ctx);

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}
    TypeInfo& Info() { return info_; }

    /// A field read from content under `name`.
    template <class M, class C>
    Type& Field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name), [member](void* self, const YAML::Node& n, LoadContext& ctx) {
                                    ReadValue(n, static_cast<C*>(static_cast<T*>(self))->*member, ctx);
                                }});
        return *this;
    }
    /// A field read by a function of its own.
    Type& Custom(std::string name, std::function<void(T&, const YAML::Node&, LoadContext&)> read) {
        info_.fields.push_back({std::move(name), [read](void* self, const YAML::Node& n, LoadContext& ctx) {
                                    read(*static_cast<T*>(self), n, ctx);
                                }});
        return *this;
    }
    /// An operation that buttons and animation events can be bound to, with no argument or one.
    template <class C, class R>
    Type& Operation(std::string name, R (C::*method)()) {
        info_.operations.push_back({std::move(name), "none", [method](void* self, const OperationArg&) {
                                        (static_cast<C*>(static_cast<T*>(self))->*method)();
                                    }});
        return *this;
    }
    template <class C, class R, class A>
    Type& Operation(std::string name, R (C::*method)(A)) {
        info_.operations.push_back({std::move(name), ArgKind<A>(), [method](void* self, const OperationArg& a) {
                                        (static_cast<C*>(static_cast<T*>(self))->*method)(ArgAs<A>(a));
                                    }});
        return *this;
    }
    /// Takes the fields and operations of a base class that has a Describe of its own.
    template <class B>
    Type& Base() {
        TypeInfo baseInfo;
        Type<B> bt(baseInfo);
        B::Describe(bt);
        for (auto& f : baseInfo.fields)
            info_.fields.push_back({f.name, [r = f.read](void* self, const YAML::Node& n, LoadContext& ctx) {
                                        r(static_cast<B*>(static_cast<T*>(self)), n, ctx);
                                    }});
        for (auto& o : baseInfo.operations)
            info_.operations.push_back({o.name, o.argKind, [inv = o.invoke](void* self, const OperationArg& a) {
                                            inv(static_cast<B*>(static_cast<T*>(self)), a);
                                        }});
        return *this;
    }
    /// The default place of this type among components in every moment (lower runs first).
    Type& Order(int order) {
        info_.defaultOrder = order;
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& t) { T::Describe(t); };

/// The one description of T, built on first use.
template <class T>
TypeInfo& InfoOf() {
    static TypeInfo* info = [] {
        auto* i = new TypeInfo;
        i->name = typeid(T).name();
        if constexpr (Described<T>) {
            Type<T> t(*i);
            T::Describe(t);
        }
        return i;
    }();
    return *info;
}

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T>
    TypeInfo& Component(std::string name) {
        TypeInfo& info = InfoOf<T>();
        info.name = name;
        info.create = [] { return std::unique_ptr<engine::Component>(new T()); };
        info.self = [](engine::Component* c) -> void* { return static_cast<T*>(c); };
        Add(name, std::type_index(typeid(T)), info);
        return info;
    }
    template <class T>
    TypeInfo& Record(std::string name) {
        TypeInfo& info = InfoOf<T>();
        info.name = name;
        Add(name, std::type_index(typeid(T)), info);
        return info;
    }
    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
        enums_[std::type_index(typeid(E))] = EnumInfo{std::move(name), std::move(values)};
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Of(std::type_index t) const;
    const EnumInfo* EnumOf(std::type_index t) const;
    std::vector<std::string> ComponentNames() const;

private:
    void Add(const std::string& name, std::type_index t, TypeInfo& info);
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    std::map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine
