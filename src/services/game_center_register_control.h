#pragma once
// Which achievement values and leaderboard scores the games service receives. The game calls a hook
// right after it raises a lifetime total; the hook reads the total and queues the value for every
// achievement that depends on it. Sending is left to the next report.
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
    static void SubmitLeaderboards();
};
