#pragma once
// The game's log: one line an entry, on standard error, with listeners for the log viewer and tests.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void LogLine(LogLevel level, std::string_view text);
/// Switches printing off or on; listeners still hear every line.
void SetLogPrinting(bool on);
/// A listener hears every line until the returned id is removed.
int AddLogListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveLogListener(int id);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
