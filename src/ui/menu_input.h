#pragma once
// The world map's global input block. Windows and panels over the map raise it while open; a release
// takes effect 0.1 s of game time later, and raising it again in between cancels the release.
#include "engine/core/event.h"

class MenuInput {
public:
    static constexpr double kReleaseDelay = 0.1;  ///< game seconds

    static bool StopAllInteraction();
    static void SetStopAllInteraction(bool value);
    /// Sets the block to the value 0.1 s of game time from now, raising nothing; a later request
    /// replaces it.
    static void WaitToChangeInteraction(bool value = false);
    /// Raised at once with the requested value, before a release takes effect.
    static inline engine::Event<bool> OnStopInteractons;

private:
    static inline bool blocked_ = false;
    static inline bool releasePending_ = false;
    static inline bool pendingValue_ = false;
    static inline double releaseAt_ = 0;
};
