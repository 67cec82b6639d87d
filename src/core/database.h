#pragma once
// The bases of the game's content records: records with an integer id, and databases that hold an
// ordered list of them, loaded from the build's records.
//
// A database names its file as the build once did, by a resource folder and an asset name:
// ("Resources/GameSettings/Worlds/", "WorldDatabase.asset") is the content file
// records/GameSettings/Worlds/WorldDatabase.yaml. Its records are listed under `_objects`.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/scene/loader.h"

namespace Database {

class IDatabaseAsset {
public:
    virtual ~IDatabaseAsset() = default;
    virtual int32_t Id() const = 0;
    virtual void SetId(int32_t id) = 0;
};

/// A plain record stored inside the database that lists it.
class BaseDatabaseAsset : public IDatabaseAsset {
public:
    BaseDatabaseAsset() = default;
    explicit BaseDatabaseAsset(int32_t id) : id(id) {}
    int32_t Id() const override { return id; }
    void SetId(int32_t v) override { id = v; }
    /// "file:line:column" of the record in content, for errors; empty for records made in code.
    const std::string& Origin() const { return origin_; }
    void SetOrigin(std::string o) { origin_ = std::move(o); }

    static void Describe(engine::Type<BaseDatabaseAsset>& t) { t.Field("id", &BaseDatabaseAsset::id); }

protected:
    int32_t id = -1;

private:
    std::string origin_;
};

/// A record that is a data asset of its own. No content of the game is made of these.
class SODatabaseAsset : public IDatabaseAsset {
public:
    SODatabaseAsset() = default;
    explicit SODatabaseAsset(int32_t id) : _id(id) {}
    SODatabaseAsset(int32_t id, std::string name) : _id(id), _name(std::move(name)) {}
    int32_t Id() const override { return _id; }
    void SetId(int32_t v) override { _id = v; }
    const std::string& Name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    static void Describe(engine::Type<SODatabaseAsset>& t) {
        t.Field("_id", &SODatabaseAsset::_id);
        t.Field("_name", &SODatabaseAsset::_name);
    }

protected:
    int32_t _id = -1;
    std::string _name;
};

/// An ordered list of records with lookups by position and by id. The records are shared so that a
/// record's address stays put while the list changes. The game never edits content at run time; the
/// editing operations serve tools and tests.
template <class T>
class AbstractDatabase {
public:
    using Record = T;
    virtual ~AbstractDatabase() = default;

    std::vector<std::shared_ptr<T>>& Objects() { return _objects; }
    const std::vector<std::shared_ptr<T>>& Objects() const { return _objects; }
    int32_t Count() const { return static_cast<int32_t>(_objects.size()); }

    /// Null outside the list.
    T* GetAtIndex(int32_t index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return _objects[static_cast<size_t>(index)].get();
    }
    /// The first record in list order with that id; null when none has it.
    T* GetById(int32_t id) const {
        for (const auto& o : _objects)
            if (o && o->Id() == id) return o.get();
        return nullptr;
    }
    /// The action must not add or remove records.
    void ForEach(const std::function<void(T&)>& action) const {
        for (const auto& o : _objects)
            if (o) action(*o);
    }

    void Add(std::shared_ptr<T> record) {
        _objects.push_back(record);
        OnAddObject(*record);
    }
    /// Removes the first occurrence, if any; the removal hook runs either way.
    void Remove(const std::shared_ptr<T>& record) {
        if (!record) return;
        auto it = std::find(_objects.begin(), _objects.end(), record);
        if (it != _objects.end()) _objects.erase(it);
        OnRemoveObject(*record);
    }
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= Count()) return;
        std::shared_ptr<T> old = _objects[static_cast<size_t>(index)];
        _objects.erase(_objects.begin() + index);
        OnRemoveObject(*old);
    }
    /// The removal hook of the old record runs before the addition hook of the new one.
    void Replace(int32_t index, std::shared_ptr<T> record) {
        if (index < 0 || index >= Count()) return;
        std::shared_ptr<T> old = std::exchange(_objects[static_cast<size_t>(index)], record);
        OnRemoveObject(*old);
        OnAddObject(*record);
    }
    bool Contains(const T* record) const {
        return std::any_of(_objects.begin(), _objects.end(), [record](const auto& o) { return o.get() == record; });
    }
    /// Calls no hook.
    void Clear() { _objects.clear(); }

    /// The smallest id 1, 2, 3, ... that no record has.
    int32_t GetFirstAvalibleId() const {
        std::set<int32_t> ids;
        for (const auto& o : _objects) ids.insert(o->Id());
        int32_t id = 1;
        while (ids.count(id)) ++id;
        return id;
    }
    /// max(1, largest id) + 1, and 1 for an empty database.
    int32_t GetNextId() const {
        if (_objects.empty()) return 1;
        int32_t largest = 1;
        for (const auto& o : _objects) largest = std::max(largest, o->Id());
        return largest + 1;
    }
    bool ContainsDuplicateId() const {
        std::set<int32_t> ids;
        for (const auto& o : _objects)
            if (!ids.insert(o->Id()).second) return true;
        return false;
    }

protected:
    virtual void OnAddObject(T& record) = 0;
    virtual void OnRemoveObject(T& record) = 0;

    /// The content field of the records, for the Describe of a concrete database. Each record notes
    /// where it stands, when it can.
    template <class D>
    static void DescribeObjects(engine::Type<D>& t) {
        t.Custom("_objects", [](D& db, const YAML::Node& n, engine::LoadContext& ctx) {
            db._objects.clear();
            if (n.IsNull()) return;
            if (!n.IsSequence()) ctx.Fail("expected a list of records");
            for (size_t i = 0; i < n.size(); ++i) {
                auto record = std::make_shared<T>();
                ctx.mark = n[i].Mark();
                if constexpr (requires { record->SetOrigin(std::string()); }) record->SetOrigin(ctx.Where());
                engine::ReadValue(n[i], *record, ctx);
                db._objects.push_back(std::move(record));
            }
        });
    }

    std::vector<std::shared_ptr<T>> _objects;
};

/// A database of plain records; its hooks do nothing.
template <class T>
class BaseDatabase : public AbstractDatabase<T> {
public:
    static inline const std::string DatabasePath = "Resources/";

protected:
    void OnAddObject(T&) override {}
    void OnRemoveObject(T&) override {}
};

/// A database of data-asset records; no content of the game uses it.
template <class T>
class SODatabase : public AbstractDatabase<T> {
protected:
    void OnAddObject(T&) override {}
    void OnRemoveObject(T&) override {}
};

/// "GameSettings/CameraDatabase" from ("Resources/GameSettings/", "CameraDatabase.asset").
std::string ResourcePath(std::string_view dbPath, std::string_view dbName);
/// The content file of a resource path: "records/<resource>.yaml".
std::string ContentPath(std::string_view resourcePath);

/// Reads a database (or any record) from a content file, then lets it settle (`OnLoaded`, when it has
/// one: checks, derived fields, saved progress). Throws engine::ContentError.
template <class D>
std::unique_ptr<D> LoadDatabase(std::string_view contentPath) {
    auto d = std::make_unique<D>();
    engine::SceneLoader::LoadRecord(contentPath, *d);
    if constexpr (requires { d->OnLoaded(); }) d->OnLoaded();
    return d;
}

/// The database at a resource folder and asset name, or null. A broken file is logged with its error.
template <class D>
std::unique_ptr<D> GetDatabase(const std::string& dbPath, const std::string& dbName) {
    engine::Info("Loading Database at path ({}) with name {}", dbPath, dbName);
    const std::string path = ContentPath(ResourcePath(dbPath, dbName));
    std::unique_ptr<D> d;
    if (!engine::Assets::FullPath(path).empty()) {
        try {
            d = LoadDatabase<D>(path);
        } catch (const engine::ContentError& e) {
            engine::Error("{}", e.what());
        }
    }
    if (!d) {
        engine::Warn("No Database found");
        return nullptr;
    }
    engine::Info("All GOOD!");
    return d;
}

}  // namespace Database
