/*
 * Declares the texts and calls that report play to the platform's analytics. The StageEvent
 * templates read four numbers from a level and pass them to the overloads that take ints, where
 * the event is built. They accept any type with ParentWorld, ParentCharacter, ParentChapter and
 * Id, so this header depends on no level class. Everything here is static and holds no changing
 * state.
 */
#pragma once
// The game's front to the analytics service: plain custom events, and stage events named after a level.
#include <map>
#include <string>

#include "platform/analytics.h"

// These texts are what is sent as event and parameter names, so editing one makes later data
// arrive under a different name.
class AnalyticKeys {
public:
    static constexpr const char* STAGE_CHARUSED = "Character";
    static constexpr const char* STAGE_STATUS = "Status";
    static constexpr const char* STAGE_DEATHCOUNT = "Death Count";
    static constexpr const char* STAGE_DEATHPOS = "Death Position";
    static constexpr const char* STAGE_STOPCOUNT = "Stop Count";
    static constexpr const char* STAGE_STOPTIME = "Stop Time";
    static constexpr const char* STAGE_TIMETOTAL = "Total Time";
    static constexpr const char* STAGE_CHECKUSED = "Checkpoints Used";
    static constexpr const char* STAGE_CHECKCREDIT = "Check Credit Type";
    static constexpr const char* STAGE_POWERUSED = "PowerUp Used";
    static constexpr const char* STAGE_HIGHCOMBO = "Highest Combo";
    static constexpr const char* STAGE_STARS = "Stars";
    // StageInfo fills this with exactly three arguments at run time; a placeholder numbered above
    // 2 would make fmt throw.
    static constexpr const char* STAGE_INFO = "Stage W{0} C{1} L{2}";
    static constexpr const char* CHAR_INTERECTED = "Interacted with Character";
    static constexpr const char* CHAR_SELECTED = "Selected Character";
    static constexpr const char* MSC_DAILYREWARD = "Daily Reward";
    static constexpr const char* MSC_DAILYREWARDDAY = "Day Collected";

    /// "Stage W{world} C{character} L{chapter x 16 + level}".
    static std::string StageInfo(int world, int character, int chapter, int level);
};

class Analytics {
public:
    // The values index two tables in the source file, so they must run from 0 without gaps. A new
    // member needs an entry in both tables and a higher limit in both range checks there.
    enum class StageEventType {
        CharUsed = 0,
        Status = 1,
        DeathCount = 2,
        DeathPos = 3,
        StopCount = 4,
        StopTime = 5,
        TimeTotal = 6,
        ChecksUsed = 7,
        CheckCredit = 8,
        PowerUpUsed = 9,
        HighCombo = 10,
        Stars = 11,
    };
    using Value = platform::AnalyticsValue;
    using Result = platform::AnalyticsResult;

    // Sends an event of one parameter. Values that belong together should go through the list
    // form, which makes one event of them all.
    static Result StageEvent(int world, int character, int chapter, int level, StageEventType type, const Value& value);
    /// Parameters in the order given.
    static Result StageEvent(int world, int character, int chapter, int level,
                             const std::vector<std::pair<StageEventType, Value>>& values);
    /// Levels give their own numbers; a missing level gives 0, 0, 0, 0.
    template <class Level>
    static Result StageEvent(const Level* level, StageEventType type, const Value& value) {
        // World 1, character 0, chapter 2, id 5 is reported as "Stage W1 C0 L37"; a null level as
        // "Stage W0 C0 L0".
        return level ? StageEvent(level->ParentWorld(), level->ParentCharacter(), level->ParentChapter(), level->Id(),
                                  type, value)
                     : StageEvent(0, 0, 0, 0, type, value);
    }
    // Level is deduced from the pointer's type, so a null pointer to a level type works but a bare
    // nullptr does not compile.
    template <class Level>
    static Result StageEvent(const Level* level, const std::vector<std::pair<StageEventType, Value>>& values) {
        return level ? StageEvent(level->ParentWorld(), level->ParentCharacter(), level->ParentChapter(), level->Id(),
                                  values)
                     : StageEvent(0, 0, 0, 0, values);
    }
    // Empty, with an error logged, for a value outside the enum.
    static std::string GetTypeName(StageEventType type);
    static Result CustomEvent(const std::string& name, const platform::AnalyticsParams& params);
};
