/*
 * Reads a steady clock, so changing the system date cannot shift it.
 */
#include "engine/time/time.h"

#include <chrono>

namespace engine {

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
