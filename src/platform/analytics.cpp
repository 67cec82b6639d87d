/*
 * Appends each event as one JSON line to a log file that is opened anew for every event, so there
 * is nothing to start or close.
 */
#include "platform/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace platform {

std::string AnalyticsLog::File() { return engine::Folders::Data() + "/analytics.log"; }

AnalyticsResult AnalyticsLog::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) return AnalyticsResult::InvalidData;
    nlohmann::json j;
    j["event"] = name;
    nlohmann::json p = nlohmann::json::object();
    for (auto& [key, value] : params) std::visit([&, k = key](auto&& v) { p[k] = v; }, value);
    j["params"] = p;
    const std::string file = File();
    std::error_code ec;
    // A failed size query returns the largest possible value, which passes the limit, so the error
    // code is tested as well: with no log yet, nothing is renamed.
    if (std::filesystem::file_size(file, ec) > kMaxBytes && !ec) std::filesystem::rename(file, file + ".1", ec);
    std::ofstream out(file, std::ios::app);
    if (!out) {
        static bool told = false;
        if (!told) engine::Warn("analytics: cannot write {}", file);
        told = true;
        return AnalyticsResult::NotInitialized;
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return AnalyticsResult::Ok;
}

}  // namespace platform
