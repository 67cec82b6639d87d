#pragma once
// The games service: achievements and leaderboards. The game talks to whichever service is installed;
// the default one keeps everything on the device, in the data folder, and needs no account.
//
// Every answer arrives later, on the main loop, and is dropped when its owner has died.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/life.h"

namespace platform {

/// One achievement as the service defines it.
struct AchievementDefinition {
    std::string id, name;
    /// Steps to unlock an incremental achievement; 0 for a standard one, unlocked at 100 percent.
    int64_t steps = 0;
    /// Not shown to the player until revealed or reported.
    bool hidden = false;
    /// What the player does to earn it, and the picture of its row (a content path).
    std::string description = {}, icon = {};
};

struct LeaderboardDefinition {
    std::string id, name;
};

/// One achievement as the player stands with it.
struct AchievementState {
    std::string id, name;
    bool incremental = false;
    int64_t currentSteps = 0, totalSteps = 0;
    /// 0 to 100.
    double percent = 0;
    bool unlocked = false, hidden = false;
    std::string description = {}, icon = {};
};

struct LeaderboardState {
    std::string id, name;
    /// The best score reported, none before the first.
    std::optional<int64_t> best;
};

enum class GamesScreen { Achievements, Leaderboards };

class GamesService {
public:
    using Done = std::function<void(bool ok)>;
    using Found = std::function<void(std::optional<AchievementState>)>;

    virtual ~GamesService() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Done done, engine::LifeToken owner) = 0;
    /// None when the service knows no such achievement.
    virtual void LoadAchievement(const std::string& id, Found done, engine::LifeToken owner) = 0;
    virtual void IncrementAchievement(const std::string& id, int64_t steps, Done done, engine::LifeToken owner) = 0;
    /// Progress in percent; any report, even of 0, reveals a hidden achievement.
    virtual void ReportProgress(const std::string& id, double percent, Done done, engine::LifeToken owner) = 0;
    virtual void ReportScore(const std::string& board, int64_t score, Done done, engine::LifeToken owner) = 0;
    /// Asks the interface to open one of the service's screens (see SetScreenHook).
    virtual void ShowScreen(GamesScreen screen);

    /// What the screens list.
    virtual std::vector<AchievementState> Achievements() const { return {}; }
    virtual std::vector<LeaderboardState> Leaderboards() const { return {}; }

    /// The service in use: the one installed, else the device's own, made at the first use.
    static GamesService& Current();
    static void Install(std::unique_ptr<GamesService> service);
    /// The interface's way to open the achievements and leaderboards screens. Without one, showing a
    /// screen only says so in the log.
    static void SetScreenHook(std::function<void(GamesScreen)> hook);
};

/// The device's own service: definitions from the content, the player's progress and best scores in a
/// JSON file of the data folder, written whole at every change. A damaged file is set aside.
class LocalGamesService : public GamesService {
public:
    LocalGamesService(std::vector<AchievementDefinition> achievements, std::vector<LeaderboardDefinition> boards,
                      std::string file);
    /// Writes what has changed and not been written yet.
    ~LocalGamesService() override;
    /// Definitions from the content file named by the `gs_catalogue` setting (games_service.yaml when
    /// unset); the progress in the data folder's games_service.json.
    static std::unique_ptr<LocalGamesService> FromContent();
    /// Reads a definitions file; a mistake is an engine::ContentError naming the file and line.
    static void ReadDefinitions(const std::string& path, std::vector<AchievementDefinition>& achievements,
                                std::vector<LeaderboardDefinition>& boards);
    static std::string File();

    bool IsSignedIn() const override { return true; }
    void SignIn(Done done, engine::LifeToken owner) override;
    void LoadAchievement(const std::string& id, Found done, engine::LifeToken owner) override;
    void IncrementAchievement(const std::string& id, int64_t steps, Done done, engine::LifeToken owner) override;
    void ReportProgress(const std::string& id, double percent, Done done, engine::LifeToken owner) override;
    void ReportScore(const std::string& board, int64_t score, Done done, engine::LifeToken owner) override;
    std::vector<AchievementState> Achievements() const override;
    std::vector<LeaderboardState> Leaderboards() const override;

private:
    struct Progress {
        int64_t steps = 0;
        double percent = 0;
        bool revealed = false;
    };
    const AchievementDefinition* Definition(const std::string& id) const;
    AchievementState StateOf(const AchievementDefinition& d) const;
    void Load();
    bool Write();
    /// Changes of one frame are written together at the next one, then answered with the outcome.
    void Changed(Done done, engine::LifeToken owner);
    void Flush();

    std::vector<AchievementDefinition> achievements_;
    std::vector<LeaderboardDefinition> boards_;
    std::string file_;
    std::map<std::string, Progress> progress_;
    std::map<std::string, int64_t> best_;
    std::vector<std::pair<Done, engine::LifeToken>> waiting_;
    bool dirty_ = false, flushQueued_ = false;
    /// A damaged file that could not be moved aside is never written over.
    bool writeBlocked_ = false;
    engine::LifeToken life_ = std::make_shared<engine::Life>();
};

}  // namespace platform
