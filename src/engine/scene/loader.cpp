/*
 * Turns YAML content into live objects: whole scenes, templates spawned at run time, and plain
 * records. Each of these routes fills a LoadContext with a file name for messages and a list of
 * deferred work, reads the nodes, then runs that list, since references can be looked up only once
 * the tree stands. For scenes and spawns a Builder walks the nodes recursively; a node with
 * 'template' goes through BuildInstance, which builds the template's body with its own parameters
 * and then lays the instance's keys and overrides on top. Parsed files are shared through one
 * cache, which a finished scene build empties, so nodes taken from it must not be written to.
 */
#include "engine/scene/loader.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

// Parsed files by the path they were asked for, relative to the assets root. The transparent
// comparison lets File look up a string_view without making a string. A YAML::Node is a handle to
// shared data, so a node copied out of here still refers to the cached tree, and stays valid after
// the cache is cleared.
std::map<std::string, YAML::Node, std::less<>>& FileCache() {
    static std::map<std::string, YAML::Node, std::less<>> cache;
    return cache;
}

// Maps the path written in content to a file below the assets root: "props/crate" and
// "props/crate.yaml" both give "templates/props/crate.yaml".
std::string TemplateFile(std::string_view path) {
    std::string p = "templates/" + std::string(path);
    if (!p.ends_with(".yaml")) p += ".yaml";
    return p;
}

// Shown in error messages only; the test itself is IsObjectKey, so a new key has to be added to
// both lists and read in ApplyObjectKeys.
const char* const kObjectKeys =
    "name, tag, layer, active, static, order, position, rotation, scale, components, children, template, params, "
    "overrides";

// Also decides how ApplyOverrides takes a key: names listed here belong to the object, other names
// are looked up as component types.
bool IsObjectKey(std::string_view k) {
    for (std::string_view known : {"name", "tag", "layer", "active", "static", "order", "position", "rotation", "scale",
                                   "components", "children", "template", "params", "overrides"})
        if (k == known) return true;
    return false;
}

// Builds objects into one scene. Its depth counter, length target and parameter scopes are shared
// by the whole recursion, and it has to outlive the deferred work of the build, because contexts
// point into the scopes it holds.
class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}

    /// A segment: a template instance laid at `x`; gives how far the next one starts, or null when its
    /// template does not say.
    std::optional<double> BuildSegment(const YAML::Node& n, Object* parent, LoadContext& ctx) {
        std::optional<double> length;
        // BuildInstance takes this pointer and clears it before it descends, so the length is
        // written at most once, by the segment's own template. The pointer is to a local and must
        // not stay set after the return.
        segmentLength_ = &length;
        BuildInstance(n, parent, ctx, nullptr);
        segmentLength_ = nullptr;
        return length;
    }

    // Builds one object with its components and children under `parent`, or as a scene root when
    // that is null. With `activeOut` the object's 'active' value is handed back instead of
    // applied, so that a caller with a later say can decide; it is left untouched when the key is
    // absent.
    Object& BuildObject(const YAML::Node& node, Object* parent, LoadContext& ctx, bool* activeOut = nullptr) {
        YAML::Node n = ctx.Resolve(node);
        if (!n.IsMap()) ctx.Fail("expected an object: a mapping with name, components, children...");
        // Keys are checked before anything is created, and the mark is moved to the key so that
        // the message points at the misspelt word, not at the start of the object.
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            if (!IsObjectKey(key)) {
                ctx.mark = it->first.Mark();
                ctx.Fail(fmt::format("an object has no '{}' (expected one of: {})", key, kObjectKeys));
            }
        }
        if (n["template"]) return BuildInstance(n, parent, ctx, activeOut);
        if (n["params"] || n["overrides"]) {
            ctx.mark = n.Mark();
            ctx.Fail("'params' and 'overrides' go with 'template'");
        }
        std::string name = "Object";
        if (n["name"]) ReadValue(n["name"], name, ctx);
        Object& o = Object::CreateIn(scene_, parent, name);
        // BuildInstance starts a template with a null root, so the first plain object made inside
        // it becomes the root. Children get a copy of this context with the root already set and
        // do not replace it. At depth 0 the root stays null, which makes "A/B" paths start from
        // the scene's roots.
        const bool wasRoot = !ctx.root;
        if (wasRoot && templateDepth_ > 0) ctx.root = &o;
        ApplyObjectKeys(n, o, ctx, activeOut);
        return o;
    }

private:
    // Keys that may stand on a plain object and on a template instance alike.
    void ApplyObjectKeys(const YAML::Node& n, Object& o, LoadContext& ctx, bool* activeOut) {
        // "." and "./A" paths start from `self`. It is put back at the end because BuildInstance
        // and ApplyOverrides go on using the same context.
        Object* savedSelf = ctx.self;
        ctx.self = &o;
        // BuildObject has already created a plain object under this name; the name is set here for
        // instances and overrides, whose object exists before their own keys are read.
        if (n["name"]) {
            std::string name;
            ReadValue(n["name"], name, ctx);
            o.SetName(name);
        }
        if (n["tag"]) {
            std::string tag;
            ReadValue(n["tag"], tag, ctx);
            o.SetTag(tag);
        }
        if (n["layer"]) {
            int layer = 0;
            ReadValue(n["layer"], layer, ctx);
            if (layer < 0 || layer > 31) ctx.Fail("a layer is from 0 to 31");
            o.SetLayer(layer);
        }
        if (n["static"]) {
            bool s = false;
            ReadValue(n["static"], s, ctx);
            o.SetStatic(s);
        }
        if (n["order"]) {
            int order = 0;
            ReadValue(n["order"], order, ctx);
            o.SetOrder(order);
        }
        if (n["position"]) {
            glm::vec3 p;
            ReadValue(n["position"], p, ctx);
            o.transform().SetLocalPosition(p);
        }
        if (n["rotation"]) {
            glm::quat q;
            ReadValue(n["rotation"], q, ctx);
            o.transform().SetLocalRotation(q);
        }
        if (n["scale"]) {
            // Resolved first, since a parameter may hold either form: a single number is spread
            // over the axes, so 2 gives (2, 2, 2), and anything else is read as a vector.
            YAML::Node s = ctx.Resolve(n["scale"]);
            glm::vec3 v;
            if (s.IsScalar()) {
                float f = 1;
                ReadValue(s, f, ctx);
                v = glm::vec3(f);
            } else {
                ReadValue(s, v, ctx);
            }
            o.transform().SetLocalScale(v);
        }
        if (YAML::Node comps = n["components"]) {
            comps = ctx.Resolve(comps);
            if (!comps.IsSequence()) ctx.Fail("'components' is a list");
            for (size_t i = 0; i < comps.size(); ++i) BuildComponent(comps[i], o, ctx);
        }
        if (YAML::Node children = n["children"]) {
            children = ctx.Resolve(children);
            if (!children.IsSequence()) ctx.Fail("'children' is a list");
            for (size_t i = 0; i < children.size(); ++i) {
                // Each child works on its own copy, so the mark, self and root it sets do not leak
                // to its siblings or back to the parent.
                LoadContext child = ctx;
                BuildObject(children[i], &o, child);
            }
        }
        // Read after the components and children are in place, so a plain object gets its active
        // state when its subtree is complete.
        if (n["active"]) {
            bool active = true;
            ReadValue(n["active"], active, ctx);
            if (activeOut)
                *activeOut = active;
            else
                o.activeSelfForLoad(active);
        }
        ctx.self = savedSelf;
    }

    // Takes a bare type name, which leaves the fields at their defaults, or a mapping with 'type'.
    // The component is attached before its fields are read, and the fields are written into it in
    // the order of the file.
    void BuildComponent(const YAML::Node& node, Object& o, LoadContext& ctx) {
        YAML::Node n = ctx.Resolve(node);
        std::string typeName;
        if (n.IsScalar()) {
            typeName = n.Scalar();
        } else if (n.IsMap() && n["type"]) {
            ReadValue(n["type"], typeName, ctx);
        } else {
            ctx.Fail("expected a component: {type: Name, ...fields}");
        }
        const TypeInfo* info = TypeRegistry::Get().Find(typeName);
        // A registered type without a `create` function cannot be put on an object, so it is
        // refused like an unknown name.
        if (!info || !info->create) {
            std::string known;
            for (auto& k : TypeRegistry::Get().ComponentNames()) known += (known.empty() ? "" : ", ") + k;
            ctx.Fail(fmt::format("unknown component '{}' (known: {})", typeName, known));
        }
        Component& c = o.AddComponent(info->create());
        if (!n.IsMap()) return;
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (key == "type") continue;
            if (key == "enabled") {
                bool e = true;
                ReadValue(it->second, e, ctx);
                c.SetEnabled(e);
            } else if (key == "order") {
                int order = 0;
                ReadValue(it->second, order, ctx);
                c.SetOrder(order);
            } else {
                const FieldInfo* f = info->FindField(key);
                if (!f)
                    ctx.Fail(fmt::format("{} has no field '{}' (expected one of: enabled, order, {})", typeName, key,
                                         info->FieldNames()));
                // `info->self` turns the Component pointer into the untyped address that the field
                // readers expect; passing &c directly would skip that conversion.
                f->read(info->self(&c), it->second, ctx);
            }
        }
    }

    // Works in two contexts: `inner` reads the template's body with the template's file and
    // parameters, while `ctx` reads the instance's own keys with those of the place where it is
    // written. Later layers win: the template's body, then the instance's keys, then its
    // overrides.
    Object& BuildInstance(const YAML::Node& n, Object* parent, LoadContext& ctx, bool* activeOut) {
        Template t;
        ReadValue(n["template"], t, ctx);
        const std::string file = TemplateFile(t.path);
        YAML::Node tpl = SceneLoader::File(file);
        if (!tpl.IsMap() || !tpl["object"]) {
            // A copy pointed at the template file, so that the message names the file with the
            // mistake and not the one that uses the template.
            LoadContext f = ctx;
            f.file = Assets::Root() + "/" + file;
            f.mark = tpl.Mark();
            f.Fail("a template holds 'object:' (and 'params:' with their defaults)");
        }
        if (templateDepth_ > 32) ctx.Fail("templates nest more than 32 deep (does one include itself?)");

        // Parameters: the template's defaults, then the instance's values, read where they are written.
        auto scope = std::make_unique<ParamScope>();
        // The defaults also declare which parameters exist: a given name that is not among them is
        // an error, and a template without 'params' accepts none.
        if (YAML::Node defaults = tpl["params"]) {
            if (!defaults.IsMap()) {
                LoadContext f = ctx;
                f.file = Assets::Root() + "/" + file;
                f.mark = defaults.Mark();
                f.Fail("'params' is a mapping of names to default values");
            }
            for (auto it = defaults.begin(); it != defaults.end(); ++it)
                scope->values.emplace(it->first.as<std::string>(), it->second);
        }
        if (YAML::Node given = n["params"]) {
            given = ctx.Resolve(given);
            if (!given.IsMap()) ctx.Fail("'params' is a mapping of names to values");
            for (auto it = given.begin(); it != given.end(); ++it) {
                const std::string key = it->first.as<std::string>();
                ctx.mark = it->first.Mark();
                if (!scope->values.count(key)) {
                    std::string known;
                    for (auto& [k, v] : scope->values) known += (known.empty() ? "" : ", ") + k;
                    ctx.Fail(fmt::format("template '{}' has no parameter '{}' (it has: {})", t.path, key,
                                         known.empty() ? "none" : known));
                }
                // A new node in the scope: assigning to the one held would write into the cached default.
                scope->values.erase(key);
                scope->values.emplace(key, Substituted(it->second, ctx));
            }
        }
        // Starts from a fresh context, so the caller's parameters, self and root are not visible
        // inside the template. Only the deferred list is shared, which puts references from every
        // depth in one queue.
        LoadContext inner;
        inner.file = Assets::Root() + "/" + file;
        inner.scene = &scene_;
        inner.params = scope.get();
        inner.deferred = ctx.deferred;
        inner.root = nullptr;
        ++templateDepth_;
        std::optional<double>* length = segmentLength_;
        segmentLength_ = nullptr;  // only the segment's own template states the length
        bool innerActive = true;
        Object& o = BuildObject(tpl["object"], parent, inner, &innerActive);
        // Read with `inner` so that the length may depend on a parameter: with 'length: $width'
        // and width given as 3, the segment is 3 long.
        if (length && tpl["length"]) {
            double value = 0;
            ReadValue(tpl["length"], value, inner);
            *length = value;
        }
        // Lowered before the instance's own keys are applied: children added there belong to the
        // file that wrote them, and in a scene file they must not be taken for the root of a
        // template.
        --templateDepth_;
        // Kept beyond this call because deferred work holds copies of `inner`, whose `params` is a
        // raw pointer to this scope. Moving the unique_ptr does not move the scope itself.
        scopes_.push_back(std::move(scope));

        // The instance's own keys, read in the instance's file; overrides reach inside the template.
        bool outerActive = innerActive;
        ApplyObjectKeys(n, o, ctx, &outerActive);
        if (YAML::Node ov = n["overrides"]) {
            ApplyOverrides(ctx.Resolve(ov), o, ctx);
            // An override of the instance's own root may show or hide it too.
            for (const char* self : {".", ""})
                if (YAML::Node root = ctx.Resolve(ov)[self]; root && root.IsMap() && root["active"])
                    ReadValue(root["active"], outerActive, ctx);
        }
        if (activeOut)
            *activeOut = outerActive;
        else
            o.activeSelfForLoad(outerActive);
        return o;
    }

    // A parameter's value with the outer template's parameters already put in, all the way down.
    YAML::Node Substituted(const YAML::Node& n, LoadContext& ctx) {
        YAML::Node v = ctx.Resolve(n);
        if (v.IsSequence()) {
            YAML::Node out(YAML::NodeType::Sequence);
            for (size_t i = 0; i < v.size(); ++i) out.push_back(Substituted(v[i], ctx));
            return out;
        }
        if (v.IsMap()) {
            YAML::Node out(YAML::NodeType::Map);
            for (auto it = v.begin(); it != v.end(); ++it)
                out[it->first.as<std::string>()] = Substituted(it->second, ctx);
            return out;
        }
        return v;
    }

    // Runs after the instance's own keys, so a path may also reach a child the instance added. In
    // each body, component types are applied as they are met, while object keys are gathered and
    // applied together afterwards.
    void ApplyOverrides(const YAML::Node& ov, Object& instance, LoadContext& ctx) {
        if (!ov.IsMap()) ctx.Fail("'overrides' maps a child's path to what changes on it");
        for (auto it = ov.begin(); it != ov.end(); ++it) {
            const std::string path = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            Object* target = (path == "." || path.empty()) ? &instance : instance.Find(path);
            if (!target) ctx.Fail(fmt::format("the template has no child '{}'", path));
            YAML::Node body = ctx.Resolve(it->second);
            if (!body.IsMap()) ctx.Fail("an override is a mapping of object keys and component types");
            LoadContext oc = ctx;
            // Plain "A/B" references in an override start at the instance's root, although the
            // override is written outside the template; parameters are still those of the writing
            // file.
            oc.root = &instance;
            oc.self = target;
            YAML::Node objectKeys(YAML::NodeType::Map);
            for (auto kv = body.begin(); kv != body.end(); ++kv) {
                const std::string key = kv->first.as<std::string>();
                oc.mark = kv->first.Mark();
                if (key == "components" || key == "children" || key == "template") {
                    oc.Fail("an override changes what is there; add components or children on the instance itself");
                } else if (IsObjectKey(key)) {
                    objectKeys[key] = kv->second;
                } else {
                    const TypeInfo* info = TypeRegistry::Get().Find(key);
                    if (!info || !info->create)
                        oc.Fail(
                            fmt::format("'{}' is neither an object key ({}) nor a component type", key, kObjectKeys));
                    Component* comp = nullptr;
                    // Matches the exact registered type. If the object has several of that type,
                    // the last one in its list is changed.
                    for (auto& c : target->Components())
                        if (c->Type() == info) comp = c.get();
                    if (!comp) oc.Fail(fmt::format("'{}' has no {} to override", target->Path(), key));
                    ReadRecordInto(kv->second, *comp, *info, oc);
                }
            }
            if (objectKeys.size() > 0) {
                // Starts from the present state, so an override that only moves the object does
                // not show or hide it.
                bool active = target->ActiveSelf();
                ApplyObjectKeys(objectKeys, *target, oc, &active);
                target->activeSelfForLoad(active);
            }
        }
    }

    // Writes fields into a component that already exists; fields not named keep the values the
    // template gave them. Apart from 'enabled', each key is looked up as a field of the type,
    // 'type' and 'order' included.
    void ReadRecordInto(const YAML::Node& node, Component& c, const TypeInfo& info, LoadContext& ctx) {
        YAML::Node n = ctx.Resolve(node);
        if (!n.IsMap()) ctx.Fail(fmt::format("expected fields of {}", info.name));
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            ctx.mark = it->first.Mark();
            if (key == "enabled") {
                bool e = true;
                ReadValue(it->second, e, ctx);
                c.SetEnabled(e);
                continue;
            }
            const FieldInfo* f = info.FindField(key);
            if (!f)
                ctx.Fail(fmt::format("{} has no field '{}' (expected one of: enabled, {})", info.name, key,
                                     info.FieldNames()));
            f->read(info.self(&c), it->second, ctx);
        }
    }

    Scene& scene_;
    // Number of template bodies being built around the current object; 0 means the keys come from
    // the file or call that started the build.
    int templateDepth_ = 0;
    // Where the next BuildInstance stores its template's length; null except for the moment
    // between BuildSegment and that call.
    std::optional<double>* segmentLength_ = nullptr;

public:
    // Owns the parameters of every finished instance until the Builder goes, which must be after
    // RunDeferred.
    std::vector<std::unique_ptr<ParamScope>> scopes_;
};

// Runs the queued work in the order it was added, including what is added meanwhile.
void RunDeferred(std::vector<std::function<void()>>& deferred) {
    // Resolutions may add more (a binding inside a record): run until none is left.
    for (size_t i = 0; i < deferred.size(); ++i) {
        // Moved out before the call: if the function appends to the list, the vector may
        // reallocate, and a function still stored there would be moved while it runs. The index
        // loop survives this for the same reason, where an iterator would not.
        auto f = std::move(deferred[i]);
        f();
    }
    deferred.clear();
}

}  // namespace

// Checks that the file exists while the context still knows the line, so the error points at the
// reference. The path is kept as written, without folder or ending added; null gives an empty
// path.
void Codec<Template>::Read(const YAML::Node& n, Template& out, LoadContext& ctx) {
    out.path.clear();
    if (n.IsNull()) return;
    std::string path = ScalarText(n, ctx, "a template's path");
    if (Assets::FullPath(TemplateFile(path)).empty())
        ctx.Fail(fmt::format("no template '{}' ({})", path, TemplateFile(path)));
    out.path = path;
}

// Gives a handle to the cached tree, not a copy: a write through it would show up in later uses of
// the same file. A missing file throws and is not remembered.
YAML::Node SceneLoader::File(std::string_view path) {
    if (auto it = FileCache().find(path); it != FileCache().end()) return it->second;
    const std::string full = Assets::FullPath(path);
    if (full.empty()) throw ContentError(fmt::format("{}/{}: no such file", Assets::Root(), path));
    YAML::Node n = ReadYamlFile(full);
    FileCache()[std::string(path)] = n;
    return n;
}

// Paths come back relative to the assets root with forward slashes, the form File takes. A folder
// that cannot be opened gives an empty list, and an error during the walk ends it with what was
// found so far. Sorting is needed because directory order is unspecified.
std::vector<std::string> SceneLoader::List(std::string_view folder, std::string_view ending) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = fs::path(Assets::Root());
    for (auto it = fs::recursive_directory_iterator(base / folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().string().ends_with(ending))
            out.push_back(fs::relative(it->path(), base).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

void SceneLoader::Install(World& world) {
    world.builder = [](const std::string& name, const std::string& path, int index) {
        return Build(name, path, index);
    };
}

// Builds the complete scene or throws; on an exception the unique_ptr drops the partly built
// scene.
std::unique_ptr<Scene> SceneLoader::Build(const std::string& name, const std::string& path, int buildIndex) {
    auto scene = std::make_unique<Scene>(name, path, buildIndex);
    YAML::Node root = File(path);
    std::vector<std::function<void()>> deferred;
    LoadContext ctx;
    ctx.file = Assets::Root() + "/" + path;
    ctx.scene = scene.get();
    ctx.deferred = &deferred;
    ctx.mark = root.Mark();
    if (!root.IsMap()) ctx.Fail("a scene file holds 'objects:', a list of objects");
    // An unknown top-level key stops the build before any object is created.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        ctx.mark = it->first.Mark();
        if (key != "objects" && key != "idea" && key != "segments")
            ctx.Fail(fmt::format("a scene file has no '{}' (expected objects, idea, segments)", key));
    }
    if (YAML::Node idea = root["idea"]) ReadValue(idea, scene->idea_, ctx);
    Builder builder(*scene);
    YAML::Node objects = root["objects"];
    if (objects && !objects.IsNull()) {
        if (!objects.IsSequence()) ctx.Fail("'objects' is a list");
        for (size_t i = 0; i < objects.size(); ++i) {
            LoadContext oc = ctx;
            builder.BuildObject(objects[i], nullptr, oc);
        }
    }
    // Segments: templates under templates/segments/ laid left to right from x = 0, each where the one
    // before it ends: "- gap: {width: 3}", or the bare name of one without parameters.
    if (YAML::Node segments = root["segments"]; segments && !segments.IsNull()) {
        if (!segments.IsSequence()) ctx.Fail("'segments' is a list of segments, like '- gap: {width: 3}'");
        Object& row = Object::CreateIn(*scene, nullptr, "Segments");
        double x = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            const YAML::Node item = segments[i];
            LoadContext sc = ctx;
            sc.mark = item.Mark();
            std::string name;
            // A default node is null, so a bare name and '- gap:' with nothing after it both mean
            // no parameters.
            YAML::Node params;
            if (item.IsScalar()) {
                name = item.Scalar();
            } else if (item.IsMap() && item.size() == 1) {
                name = item.begin()->first.as<std::string>();
                params = item.begin()->second;
            } else {
                sc.Fail("a segment is its template's name, alone or with its parameters: '- gap: {width: 3}'");
            }
            // Written as an ordinary instance node, so segments take the same path as other
            // templates. The number in the name starts at 1 and has at least two digits: the first
            // gap is "01 gap". Its position replaces the one on the template's root.
            YAML::Node instance(YAML::NodeType::Map);
            instance["template"] = "segments/" + name;
            if (params && !params.IsNull()) instance["params"] = params;
            instance["name"] = fmt::format("{:02} {}", i + 1, name);
            instance["position"] = std::vector<double>{x, 0, 0};
            const std::optional<double> length = builder.BuildSegment(instance, &row, sc);
            // Building moved the mark through the nodes it read; it is set back so that length
            // errors point at the segment's entry in the list.
            sc.mark = item.Mark();
            if (!length)
                sc.Fail(
                    fmt::format("segment '{}': its template (templates/segments/{}.yaml) states no 'length', how "
                                "far the next segment starts",
                                name, name));
            if (*length < 0) sc.Fail(fmt::format("segment '{}' has a negative length", name));
            // Lengths of 3 and 5 put the first three segments at x = 0, 3 and 8. A length of 0 is
            // allowed and starts the next segment at the same place.
            x += *length;
        }
    }
    // Has to run while `builder` and its scopes are alive, and after the segments, so that a
    // reference may name any object of the scene, even one written later.
    RunDeferred(deferred);
    // The parsed files served this build; kept, they would hold several MiB for the whole run.
    FileCache().clear();
    return scene;
}

// Without a parent the object goes to the active scene, or to the persistent one if there is none.
// Unlike Build, a failure is logged and gives null, so callers must check the result.
Object* SceneLoader::Spawn(const Template& t, Object* parent, const YAML::Node& params) {
    World& world = World::Current();
    Scene* scene = parent ? parent->GetScene() : world.ActiveScene();
    if (!scene) scene = &world.Persistent();
    // Built under an inactive holder so that every field is read before anything runs.
    Object& holder = Object::CreateIn(*scene, parent, "(spawning)");
    holder.activeSelfForLoad(false);
    std::vector<std::function<void()>> deferred;
    LoadContext ctx;
    ctx.file = "(spawn)";
    ctx.scene = scene;
    ctx.deferred = &deferred;
    Builder builder(*scene);
    Object* made = nullptr;
    bool active = true;
    try {
        // A mapping with just 'template' and perhaps 'params' sends BuildObject straight to
        // BuildInstance, which reports the active state in `active` because a target is passed.
        YAML::Node node(YAML::NodeType::Map);
        node["template"] = t.path;
        if (params && params.IsMap() && params.size() > 0) node["params"] = params;
        made = &builder.BuildObject(node, &holder, ctx, &active);
        RunDeferred(deferred);
    } catch (const std::exception& e) {
        Error("cannot spawn '{}': {}", t.path, e.what());
        // The partly built tree hangs under the holder and goes with it.
        holder.Destroy();
        return nullptr;
    }
    // Order matters: the state is set while the holder still keeps the object inactive, so one
    // meant to be hidden does not become active on the move. The move comes before the holder is
    // destroyed, or the new object would go with it.
    made->activeSelfForLoad(active);
    made->SetParent(parent, false);
    holder.Destroy();
    return made;
}

Object* SceneLoader::Spawn(const Template& t, glm::vec3 position, glm::quat rotation, Object* parent) {
    Object* o = Spawn(t, parent);
    // A failed spawn is passed on as null; otherwise these values replace the placement from the
    // template.
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return o;
}

// Reads a file into a record that belongs to no scene, so the context has no scene, self or root.
// Errors go to the caller as exceptions, and `out` must stay where it is until the deferred work
// has run.
void SceneLoader::LoadRecordErased(std::string_view path, void* out, const TypeInfo& info) {
    YAML::Node n = File(path);
    std::vector<std::function<void()>> deferred;
    LoadContext ctx;
    ctx.file = Assets::Root() + "/" + std::string(path);
    ctx.deferred = &deferred;
    ctx.mark = n.Mark();
    ReadRecord(n, out, info, ctx);
    RunDeferred(deferred);
}

}  // namespace engine
