/*
 * Goes through the slots, reading each one's kind and expiry from PlayerPrefs, and draws a new
 * kind when it finds the date passed or the kind 0.
 */
#include "menus/settings/challenges.h"

#include "core/extension_methods.h"
#include "core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/scene/codec.h"

using Ledgerwick::PlayerPrefs;

void Challenges::Describe(engine::Type<Challenges>& t) {
    t.Field("nOfChallenges", &Challenges::nOfChallenges);
    t.Operation("CheckIfCompleted", &Challenges::CheckIfCompleted);
}

void Challenges::CheckIfCompleted() {
    const auto tomorrow = [] {
        return ExtensionMethods::DateTimeStringBinary(core::DateTime::Now() + core::TimeSpan::FromParts(1, 0, 0, 0));
    };
    // With nOfChallenges at 5 this is Range(1, 6); 0 stays out of the bounds because it marks an
    // empty slot.
    const auto draw = [this] { return engine::Random::Range(1, nOfChallenges + 1); };
    for (int i = 0; i < kSlots; ++i) {
        challenges[i] = PlayerPrefs::GetInt(KindKey(i));
        const std::optional<std::string> stored = PlayerPrefs::GetString(DateKey(i));
        if (stored && stored->empty()) {
            PlayerPrefs::SetString(DateKey(i), tomorrow());
            continue;
        }
        // An absent or unreadable date is the earliest one, long gone.
        const std::optional<core::DateTime> at =
            stored ? ExtensionMethods::DateTimeFromStringBinary(*stored) : std::optional<core::DateTime>();
        expireDate[i] = at.value_or(core::DateTime{});
        if (core::DateTime::Now() > expireDate[i]) {
            PlayerPrefs::SetString(DateKey(i), tomorrow());
            challenges[i] = draw();
        }
        // Catches a slot whose date still holds but whose kind reads as 0.
        if (challenges[i] == 0) challenges[i] = draw();
        PlayerPrefs::SetInt(KindKey(i), challenges[i]);
    }
}
