#pragma once
// The game's link to the games service: it signs in when created, keeps one queue of achievement values
// and one of leaderboard scores, sends them when asked, and opens the service's screens.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/games_service.h"

class GameCenterManager : public Torvane::Patterns::Singleton<GameCenterManager> {
public:
    using Action = std::function<void()>;

    struct GPAchievement {
        std::string Id;
        /// Incremental: the total steps reached. Standard: unlocked at 1 or more (sent as 100 or 0).
        double PercentageOrTotalSteps = 0;
        /// The service has accepted this value.
        bool Reported = false;
        /// A request for this entry is out; a report meanwhile leaves the entry alone.
        bool sending = false;
        /// Counts submissions, so that an answer marks only the value that it carried.
        uint64_t revision = 0;
    };
    struct ScoreRecord {
        std::string Id;
        int64_t value = 0;
    };

    /// Read by the settings screen.
    bool isAuthenticated = false;
    std::vector<GPAchievement> achievements;
    std::vector<ScoreRecord> scores;

    static constexpr const char* kSavedKey = "gameCenter";

    /// Queues `f` for the achievement `s` (replacing a queued value, which then counts as unsent).
    void SubmitAchievement(float f, const std::string& s);
    /// Sends every unsent entry; needs the player signed in.
    void ReportAchievements(const std::string& s = {});
    /// Reports progress 0, which shows a hidden achievement. The service answers later, so this gives false.
    bool RevealAchievement(const std::string& id);
    void SubmitScore(int64_t l, const std::string& s);
    /// Sends every queued score, signed in or not; the outcome is only logged.
    void ReportLeaderboards();
    void Authenticate(Action Succeded = {}, Action Failed = {});
    void ShowAchievements();
    void ShowLeaderboard();

    const GPAchievement* Find(const std::string& id) const;

    static void Describe(engine::Type<GameCenterManager>& t);
    void OnCreate() override;

private:
    GPAchievement* Entry(const std::string& id);
    void Send(const std::string& id, const std::optional<platform::AchievementState>& at);
    void Answered(const std::string& id, uint64_t revision, const std::string& name, bool ok);
    void ReportAll() { ReportAchievements(); }
};
