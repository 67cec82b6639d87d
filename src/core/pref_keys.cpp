/*
 * Gives saved values named accessors, each reading or writing its store directly with nothing
 * cached here. Nearly all use PlayerPrefs, whose setters change only the table in memory, so a
 * change lasts beyond the run only after a Save. The bonus tutorial flag goes to
 * platform::Preferences instead and is not part of that table.
 */
#include "core/pref_keys.h"

#include <cmath>

#include "core/player_prefs.h"
#include "platform/preferences.h"

using Ledgerwick::PlayerPrefs;

int32_t PrefKeys::ActiveCharacter() { return PlayerPrefs::GetInt(CHAR_ACTVCHAR); }
void PrefKeys::SetActiveCharacter(int32_t v) { PlayerPrefs::SetInt(CHAR_ACTVCHAR, v); }

// Null for an active character outside 1 to 4, including the 0 read when none is stored; both
// callers test for it.
const std::string* PrefKeys::FirstUseKey() {
    switch (ActiveCharacter()) {
        case 1:
            return &CHAR_USE_BLACKKNIGHT;
        case 2:
            return &CHAR_USE_JESTER;
        case 3:
            return &CHAR_USE_IRONJESTER;
        case 4:
            return &CHAR_USE_CHUBBYKNIGHT;
        default:
            return nullptr;
    }
}

bool PrefKeys::CharacterFirstUse() {
    const std::string* key = FirstUseKey();
    // The stored number is inverted: 0 means not used yet and 1 means used, so an absent key
    // counts as a first use. Without a key the answer is false.
    return key && PlayerPrefs::GetInt(*key, 0) == 0;
}
void PrefKeys::SetCharacterFirstUse(bool v) {
    // Does nothing when the active character has no key.
    if (const std::string* key = FirstUseKey()) PlayerPrefs::SetInt(*key, v ? 0 : 1);
}

bool PrefKeys::GDPR() { return PlayerPrefs::GetInt(STS_GDPR) == 1; }
void PrefKeys::SetGDPR(bool v) { PlayerPrefs::SetInt(STS_GDPR, v ? 1 : 0); }

bool PrefKeys::EnteredBonusTutorial() { return platform::Preferences::GetInt(STS_ENTEREDBONUSTUTORIAL) > 0; }
void PrefKeys::SetEnteredBonusTutorial(bool v) { platform::Preferences::SetInt(STS_ENTEREDBONUSTUTORIAL, v ? 1 : 0); }

int32_t PrefKeys::DailyTimesCollected() { return PlayerPrefs::GetInt(DAILYRWRD_DAYSCOLLCTD); }
void PrefKeys::SetDailyTimesCollected(int32_t v) { PlayerPrefs::SetInt(DAILYRWRD_DAYSCOLLCTD, v); }

// Defines a getter and setter pair: (TotalJumps, STS_TOTALJUMPS) makes TotalJumps() and
// SetTotalJumps(v). An absent stat reads as 0.
#define BRACKENHOLT_INT_STAT(Name, Key)                           \
    int32_t PrefKeys::Name() { return PlayerPrefs::GetInt(Key); } \
    void PrefKeys::Set##Name(int32_t v) { PlayerPrefs::SetInt(Key, v); }

BRACKENHOLT_INT_STAT(TotalDistanceRan, STS_TOTALDISTANCERAN)
BRACKENHOLT_INT_STAT(TotalJumps, STS_TOTALJUMPS)
BRACKENHOLT_INT_STAT(TotalDoubleJumps, STS_TOTALDOUBLEJUMPS)
BRACKENHOLT_INT_STAT(TotalStops, STS_TOTALSTOPS)
BRACKENHOLT_INT_STAT(TotalDeaths, STS_TOTALDEATHS)
BRACKENHOLT_INT_STAT(TotalAirDeaths, STS_TOTALAIRDETHS)
BRACKENHOLT_INT_STAT(TotalPoweUpsUsed, STS_TOTALPOWERUPUSED)
BRACKENHOLT_INT_STAT(HighestCombo, STS_HIGHESTCOMBO)
BRACKENHOLT_INT_STAT(TotalCombos, STS_TOTALCOMBOS)
BRACKENHOLT_INT_STAT(TotalCoinsEarned, STS_TOTALCOINSEARNED)
BRACKENHOLT_INT_STAT(TotalStarsEarned, STS_TOTALSTARSEARNED)
BRACKENHOLT_INT_STAT(TotalCheckpoints, STS_TOTALCHECKPOINTS)
BRACKENHOLT_INT_STAT(LevelsUnlocked, STS_LEVELSUNLOCKED)
BRACKENHOLT_INT_STAT(CheckpointCreditsUsed, STS_CHECKCREDTSUSED)
BRACKENHOLT_INT_STAT(PowerSlowUsed, STS_PWR_SLOWUSED)
BRACKENHOLT_INT_STAT(BKHTHighscoreMasters, LDB_BKHTMASTERS)

#undef BRACKENHOLT_INT_STAT

int64_t PrefKeys::TotalCoinsSpent() { return PlayerPrefs::GetLong(STS_TOTALCOINSSPENT); }
// Stored as a long, so it must be read with GetLong; GetInt on this key would warn and give 0.
void PrefKeys::SetTotalCoinsSpent(int64_t v) { PlayerPrefs::SetLong(STS_TOTALCOINSSPENT, v); }

// Drops the fraction on reading, though the store keeps hundredths: 12.346 is stored as 12.35 and
// read as 12.
float PrefKeys::TotalTimePlayed() { return std::trunc(PlayerPrefs::GetFloat(STS_TOTALTIMEPLAYED)); }
void PrefKeys::SetTotalTimePlayed(float v) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double hundredths = std::nearbyint(static_cast<double>(v) * 100.0);
    // Scaled and rounded in double, then narrowed: 0.125 becomes 12.5, rounds to 12 and is stored
    // as 0.12.
    PlayerPrefs::SetFloat(STS_TOTALTIMEPLAYED, static_cast<float>(hundredths / 100.0));
}
