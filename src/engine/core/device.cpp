/*
 * Tells the date from the system clock or, once SetDate has run, from the given date plus the
 * engine real time elapsed since; ClearDate goes back to the system clock.
 */
#include "engine/core/device.h"

#include <chrono>
#include <ctime>

#include "engine/time/time.h"

namespace engine {
namespace {
bool g_set = false;
int64_t g_setAt = 0;   // the date given
double g_setReal = 0;  // the game's real time when it was given
}  // namespace

int64_t Device::NowUtcMicros() {
    // Real time counts in seconds: 2.5 s after SetDate this adds 2,500,000 microseconds.
    if (g_set) return g_setAt + static_cast<int64_t>((Time::RealtimeSinceStartup() - g_setReal) * 1e6);
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Device::UtcOffsetSeconds(int64_t utcMicros) {
    std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

void Device::SetDate(int64_t utcMicros) {
    g_set = true;
    g_setAt = utcMicros;
    g_setReal = Time::RealtimeSinceStartup();
}

void Device::ClearDate() { g_set = false; }

}  // namespace engine
