/*
 * Turns level numbers and typed values into named analytics events and hands them to the platform.
 * The single-value StageEvent wraps its pair in a list and calls the list form, which logs the
 * pairs, names the parameters through GetTypeName and sends them together through CustomEvent.
 * Both name tables are indexed by the enum's number, so their order must follow StageEventType.
 */
#include "core/analytics.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace {
// Names for the log, not for the service. A number outside the table gives "Unknown" without an
// error.
const char* MemberName(Analytics::StageEventType t) {
    static const char* names[] = {"CharUsed",  "Status",     "DeathCount",  "DeathPos",    "StopCount", "StopTime",
                                  "TimeTotal", "ChecksUsed", "CheckCredit", "PowerUpUsed", "HighCombo", "Stars"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < 12 ? names[i] : "Unknown";
}

std::string TextOf(const Analytics::Value& v) {
    return std::visit(
        [](auto&& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // Strings pass through untouched. Bools have their own branch because fmt would write
            // them in lower case.
            if constexpr (std::is_same_v<T, std::string>)
                return x;
            else if constexpr (std::is_same_v<T, bool>)
                return x ? "True" : "False";
            else
                return fmt::format("{}", x);
        },
        v);
}
}  // namespace

std::string AnalyticKeys::StageInfo(int world, int character, int chapter, int level) {
    // Chapter 2, level 5 gives 2 * 16 + 5 = 37. The sum tells levels apart while level stays
    // within 0 to 15; chapter 0 level 16 and chapter 1 level 0 both give 16.
    return fmt::format(fmt::runtime(STAGE_INFO), world, character, chapter * 16 + level);
}

std::string Analytics::GetTypeName(StageEventType type) {
    static const char* names[] = {
        AnalyticKeys::STAGE_CHARUSED,  AnalyticKeys::STAGE_STATUS,    AnalyticKeys::STAGE_DEATHCOUNT,
        AnalyticKeys::STAGE_DEATHPOS,  AnalyticKeys::STAGE_STOPCOUNT, AnalyticKeys::STAGE_STOPTIME,
        AnalyticKeys::STAGE_TIMETOTAL, AnalyticKeys::STAGE_CHECKUSED, AnalyticKeys::STAGE_CHECKCREDIT,
        AnalyticKeys::STAGE_POWERUSED, AnalyticKeys::STAGE_HIGHCOMBO, AnalyticKeys::STAGE_STARS};
    const int i = static_cast<int>(type);
    // Reached by a cast from a number outside the enum. The empty name goes back to the caller,
    // and StageEvent still adds the value under it.
    if (i < 0 || i > 11) {
        engine::Error("Wrong Type Passed || Stage Event - Analytics");
        return {};
    }
    return names[i];
}

Analytics::Result Analytics::StageEvent(int world, int character, int chapter, int level, StageEventType type,
                                        const Value& value) {
    return StageEvent(world, character, chapter, level, std::vector<std::pair<StageEventType, Value>>{{type, value}});
}

Analytics::Result Analytics::StageEvent(int world, int character, int chapter, int level,
                                        const std::vector<std::pair<StageEventType, Value>>& values) {
    platform::AnalyticsParams params;
    for (auto& [type, value] : values) {
        // The log and the event use different names: HighCombo is logged so, but sent as "Highest
        // Combo".
        engine::Info("{} || {}", MemberName(type), TextOf(value));
        params.emplace_back(GetTypeName(type), value);
    }
    return CustomEvent(AnalyticKeys::StageInfo(world, character, chapter, level), params);
}

Analytics::Result Analytics::CustomEvent(const std::string& name, const platform::AnalyticsParams& params) {
    return platform::AnalyticsLog::CustomEvent(name, params);
}
