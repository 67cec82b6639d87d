/*
 * Prints each line to standard error and hands it to the listeners in the order of their ids.
 * ReportFault goes the same way, as an error.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

#include "engine/core/fault.h"

namespace engine {
namespace {
bool g_printing = true;
int g_nextListener = 1;
int g_faults = 0;
// Built on first use, so a listener can be added even during static initialisation.
std::map<int, std::function<void(LogLevel, std::string_view)>>& Listeners() {
    static std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
    return listeners;
}
}  // namespace

void LogLine(LogLevel level, std::string_view text) {
    if (g_printing) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    // A copy, so that a listener may remove itself.
    auto listeners = Listeners();
    // Because of the copy, a listener removed by an earlier one still hears this line.
    for (auto& [id, listener] : listeners) listener(level, text);
}

void SetLogPrinting(bool on) { g_printing = on; }

int AddLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    Listeners()[g_nextListener] = std::move(listener);
    return g_nextListener++;
}
void RemoveLogListener(int id) { Listeners().erase(id); }

void ReportFault(std::string_view where, std::string_view what) {
    // Counted before logging, so a listener that reads FaultCount finds this fault included.
    ++g_faults;
    LogLine(LogLevel::Error, fmt::format("fault in {}: {}", where, what));
}
int FaultCount() { return g_faults; }

}  // namespace engine
