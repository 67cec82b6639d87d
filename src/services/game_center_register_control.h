#pragma once
// Which achievement values and leaderboard scores the games service receives. The game calls a hook
// right after it raises a lifetime total; the hook reads the total and queues the value for every
// achievement that depends on it. Sending is left to the next report.
#include <string>
#include <string_view>

class GameCenterRegisterControl {
public:
    static void RegisterDeathProgress();
    static void RegisterAirDeathProgress();
    static void RegisterRunProgress();
    static void RegisterStopProgress();
    static void RegisterJumpProgress();
    static void RegisterComboProgress();
    static void RegisterStarProgress();
    static void RegisterCoinSpentProgress();
    static void RegisterSeeCredits();
    /// The total, the four characters' sums and the bonus levels' boards, from the levels' high scores.
    static void SubmitLeaderboards();
};

/// The identifiers at the games service are settings: gs_achievement_NAME and gs_leaderboard_NAME.
class GameCenterIds {
public:
    static std::string Achievement(std::string_view name);
    static std::string Leaderboard(std::string_view name);
};
