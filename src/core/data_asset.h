#pragma once
// Data assets: records in YAML files under content/, named by path in other content like any asset and
// loaded once.
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/loader.h"

namespace core {

/// Makes records of type T loadable as assets ("records/sounds/map_tracks.yaml").
template <class T>
void RegisterDataAsset() {
    engine::Assets::SetLoader<T>([](const std::string& full) {
        auto record = std::make_shared<T>();
        const std::string& root = engine::Assets::Root();
        const std::string path = full.starts_with(root + "/") ? full.substr(root.size() + 1) : full;
        engine::SceneLoader::LoadRecord(path, *record);
        return record;
    });
}

}  // namespace core
