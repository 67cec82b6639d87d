#pragma once
// Analytics: custom events with a name and named parameters. Nothing leaves the machine: each event is
// a JSON line in the data folder's analytics log, which is kept under a bounded size.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsResult { Ok = 0, NotInitialized = 1, InvalidData = 2 };

class AnalyticsLog {
public:
    static AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParams& params);
    /// The log's file; when it passes this size it is moved to "<file>.1" and begun again.
    static std::string File();
    static constexpr size_t kMaxBytes = 1 << 20;
};

}  // namespace platform
