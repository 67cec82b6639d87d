#pragma once
// The lifetime star total, kept in the save store. A write reports star progress to the games service.
#include <cstdint>

class CurrentStars {
public:
    static int32_t Stars();
    /// Changes the store's table only (the file waits for the next Save).
    static void SetStars(int32_t value);
};
