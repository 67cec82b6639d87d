#pragma once
// Data assets: records in YAML files under content/, named by path in other content like any asset and
// loaded once ("records/Sounds/MapTracks.yaml").
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/codec.h"

namespace core {

/// Reads a record file; a mistake is a ContentError with its file and line.
template <class T>
std::shared_ptr<T> ReadRecordFile(const std::string& fullPath) {
    YAML::Node n;
    n = engine::ReadYamlFile(fullPath);
    auto out = std::make_shared<T>();
    std::vector<std::function<void()>> deferred;
    engine::LoadContext ctx;
    ctx.file = fullPath;
    ctx.mark = n.Mark();
    ctx.deferred = &deferred;
    engine::ReadRecord(n, out.get(), engine::InfoOf<T>(), ctx);
    for (size_t i = 0; i < deferred.size(); ++i) deferred[i]();
    return out;
}

/// Makes records of type T loadable as assets.
template <class T>
void RegisterDataAsset() {
    engine::Assets::SetLoader<T>(ReadRecordFile<T>);
}

}  // namespace core
