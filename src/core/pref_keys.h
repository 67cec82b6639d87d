#pragma once
// The names of the saved keys, and typed accessors for the lifetime statistics and a few flags. Nothing
// here holds state: reads go to the save store and writes change its table only (the next Save writes
// the file). The per-level records, the rate-us counters and the challenge slots are named by their owners.
#include <cstdint>
#include <string>

class PrefKeys {
public:
    // Options (read and written through Settings).
    static inline const std::string SETNGS_CAMERA = "CameraOption";
    static inline const std::string SETNGS_MUSIC = "MusicMute";
    static inline const std::string SETNGS_SFX = "SoundMute";
    static inline const std::string SETNGS_DIALOGS = "talkBalloon";
    static inline const std::string SETNGS_INVRTCONTROLS = "invertControls";
    static inline const std::string SETNGS_GYROSCOPE = "gyroscope";
    static inline const std::string SETNGS_INVINCIBLE = "invincible";
    static inline const std::string SETNGS_QUALITY = "quality";
    static inline const std::string SETNGS_HARDMODE = "HardMode";  // declared, used by nothing

    // Services and consent. SETNGS_RATEUS and PUSH_FIRSTPOPUP live in the device's small store (platform::Preferences).
    static inline const std::string SETNGS_GAMECENTER = "gameCenter";
    static inline const std::string SETNGS_PUSH = "push";
    static inline const std::string SETNGS_RATEUS = "rateUs";
    static inline const std::string STS_GDPR = "gdpr";
    static inline const std::string PUSH_FIRSTPOPUP = "pushFirstPopUp";
    static inline const std::string PUSH_FIRSTPUSH = "pushFirstNotification";  // declared, used by nothing

    // Characters and progress flags.
    static inline const std::string CHAR_ACTVCHAR = "Character";
    static inline const std::string CHAR_CHUBBYKNIGHT = "charChubbyKnight";
    static inline const std::string CHAR_USE_BLACKKNIGHT = "useBlackKnight";
    static inline const std::string CHAR_USE_JESTER = "useJester";
    static inline const std::string CHAR_USE_IRONJESTER = "useIronJester";
    static inline const std::string CHAR_USE_CHUBBYKNIGHT = "useChubbyKnight";
    static inline const std::string CHAR_ADSFOR_CHUBBY = "adsForChubby";
    static inline const std::string LVL_TUTORIALCOMPLETE = "stgComplt0";
    static inline const std::string TDM_FIRSTACCESS = "TdM1Access";
    static inline const std::string TDM_SECONDACCESS = "TdM2Access";
    /// A prefix: "lock" followed by a padlock's number.
    static inline const std::string TDM_WORLDLOCK = "lock";
    /// In the device's store.
    static inline const std::string STS_ENTEREDBONUSTUTORIAL = "enteredBonusTutorial";
    static inline const std::string DAILYRWRD_INDEX = "dayIndex";
    static inline const std::string DAILYRWRD_LAST = "lastDay";
    static inline const std::string DAILYRWRD_DAYSCOLLCTD = "DaysCollected";

    // The stock. "coin" is a 64-bit integer, the rest 32-bit.
    static inline const std::string PROD_COIN = "coin";
    static inline const std::string PROD_CHECKPOINT = "checkpoint";
    static inline const std::string PROD_SKIPSTAGE = "skipStage";
    static inline const std::string POWER_SLOW = "slow";
    static inline const std::string POWER_FAST = "fast";
    static inline const std::string POWER_SHIELD = "shield";
    static inline const std::string POWER_TELEPORT = "teleport";
    static inline const std::string PROD_SLOWLEVEL = "slowLevel";
    static inline const std::string PROD_FASTLEVEL = "fastLevel";
    static inline const std::string PROD_SHIELDLEVEL = "shieldLevel";

    // Lifetime statistics.
    static inline const std::string STS_TOTALDISTANCERAN = "totalDistanceRan";
    static inline const std::string STS_TOTALJUMPS = "totalJumps";
    static inline const std::string STS_TOTALDOUBLEJUMPS = "totalDoubleJumps";
    static inline const std::string STS_TOTALSTOPS = "totalStops";
    static inline const std::string STS_TOTALDEATHS = "totalDeaths";
    static inline const std::string STS_TOTALAIRDETHS = "totalAirDeaths";
    static inline const std::string STS_TOTALPOWERUPUSED = "totalPowerUpUsed";
    static inline const std::string STS_HIGHESTCOMBO = "highestCombo";
    static inline const std::string STS_TOTALCOMBOS = "totalCombos";
    static inline const std::string STS_TOTALCOINSEARNED = "totalCoinsEarned";
    static inline const std::string STS_TOTALCOINSSPENT = "totalCoinsSpent";  // 64-bit
    static inline const std::string STS_TOTALSTARSEARNED = "totalStarsEarned";
    static inline const std::string STS_TOTALCHECKPOINTS = "totalCheckpoints";
    static inline const std::string STS_LEVELSUNLOCKED = "levelsUnlocked";
    static inline const std::string STS_TOTALTIMEPLAYED = "totalTimePlayed";  // float
    static inline const std::string STS_CHECKCREDTSUSED = "CheckpointsCreditsUsed";
    static inline const std::string STS_PWR_SLOWUSED = "PowerSlowUsed";
    static inline const std::string LDB_BKHTMASTERS = "bkhthighscoremasters";

    /// The analytics event of coin spending and stock changes.
    static inline const std::string ANLTICS_STOREPRCHSE = "Store purchase";

    // ---- Accessors ----
    /// The selected character; nothing in the game writes it through here.
    static int32_t ActiveCharacter();
    static void SetActiveCharacter(int32_t v);
    /// Whether the active character has never been played (the Knight has no such flag: false).
    static bool CharacterFirstUse();
    static void SetCharacterFirstUse(bool v);
    static bool GDPR();
    static void SetGDPR(bool v);
    /// Kept in the device's store, so a progress reset leaves it.
    static bool EnteredBonusTutorial();
    static void SetEnteredBonusTutorial(bool v);
    static int32_t DailyTimesCollected();
    static void SetDailyTimesCollected(int32_t v);

    static int32_t TotalDistanceRan();
    static void SetTotalDistanceRan(int32_t v);
    static int32_t TotalJumps();
    static void SetTotalJumps(int32_t v);
    static int32_t TotalDoubleJumps();
    static void SetTotalDoubleJumps(int32_t v);
    static int32_t TotalStops();
    static void SetTotalStops(int32_t v);
    static int32_t TotalDeaths();
    static void SetTotalDeaths(int32_t v);
    static int32_t TotalAirDeaths();
    static void SetTotalAirDeaths(int32_t v);
    static int32_t TotalPoweUpsUsed();
    static void SetTotalPoweUpsUsed(int32_t v);
    static int32_t HighestCombo();
    static void SetHighestCombo(int32_t v);
    static int32_t TotalCombos();
    static void SetTotalCombos(int32_t v);
    static int32_t TotalCoinsEarned();
    static void SetTotalCoinsEarned(int32_t v);
    static int64_t TotalCoinsSpent();
    static void SetTotalCoinsSpent(int64_t v);
    static int32_t TotalStarsEarned();
    static void SetTotalStarsEarned(int32_t v);
    static int32_t TotalCheckpoints();
    static void SetTotalCheckpoints(int32_t v);
    static int32_t LevelsUnlocked();
    static void SetLevelsUnlocked(int32_t v);
    /// Whole units: the stored value cut toward zero.
    static float TotalTimePlayed();
    /// Stored to the nearest hundredth (halves to even).
    static void SetTotalTimePlayed(float v);
    static int32_t CheckpointCreditsUsed();
    static void SetCheckpointCreditsUsed(int32_t v);
    static int32_t PowerSlowUsed();
    static void SetPowerSlowUsed(int32_t v);
    static int32_t BKHTHighscoreMasters();
    static void SetBKHTHighscoreMasters(int32_t v);

private:
    /// The first-use key of the active character, or null for the Knight (and unknown values).
    static const std::string* FirstUseKey();
};
