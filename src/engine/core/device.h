#pragma once
// What the device tells the game about the world outside: its local date and time, and whether a
// network is there. A replay driver can move the date and cut the network.
#include <cstdint>

namespace engine {

class Device {
public:
    /// Microseconds since 1970-01-01 UTC, by the device's clock (moved by SetDate).
    static int64_t NowUtcMicros();
    /// The device's offset of local time from UTC, in seconds, at an instant.
    static int64_t UtcOffsetSeconds(int64_t utcMicros);
    /// Moves the device's clock so that it reads `utcMicros` now; it runs on from there with the engine's
    /// real time, which a replay's virtual clock drives.
    static void SetDate(int64_t utcMicros);
    static void ClearDate();
    static bool NetworkAvailable() { return network_; }
    static void SetNetwork(bool on) { network_ = on; }

private:
    static inline bool network_ = true;
};

}  // namespace engine
