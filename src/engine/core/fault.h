#pragma once
// Faults: a broken assumption inside one callback (an empty reference used, say). The callback ends,
// the fault is logged with where it happened, and the game goes on. Tests and playtest fail on any.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs a fault and counts it.
void ReportFault(std::string_view where, std::string_view what);
int FaultCount();

/// Runs one callback; a fault or any other exception thrown inside ends only that callback.
template <class F>
bool Guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportFault(where, e.what());
    } catch (...) {
        ReportFault(where, "unknown exception");
    }
    return false;
}

}  // namespace engine
