/*
 * Keeps achievements and best scores on the device. A catalogue of definitions says which ids
 * exist, and a JSON file holds the player's progress; the two are joined when a state is asked
 * for. A change is made in memory at once, then Changed queues one Flush, which writes the file
 * and answers the callers waiting on it. Requests that change nothing are answered through Reply
 * without a write. An owner token given with a request lets its answer be dropped once the owner
 * is gone.
 */
#include "platform/games_service.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/type.h"
#include "platform/storage.h"

namespace platform {
namespace {

std::unique_ptr<GamesService>& Installed() {
    static std::unique_ptr<GamesService> service;
    return service;
}

std::function<void(GamesScreen)>& ScreenHook() {
    static std::function<void(GamesScreen)> hook;
    return hook;
}

// Answers come on the main loop, as a remote service's would.
void Answer(std::function<void()> f, engine::LifeToken owner) { engine::Engine::Current().Post(std::move(f), owner); }

// Takes the callback out of the caller's variable, so done must not be used afterwards.
void Reply(GamesService::Done& done, bool ok, const engine::LifeToken& owner) {
    if (done) Answer([done = std::move(done), ok] { done(ok); }, owner);
}

}  // namespace

// ---- Any service ----

void GamesService::ShowScreen(GamesScreen screen) {
    const char* what = screen == GamesScreen::Achievements ? "achievements" : "leaderboards";
    // A hook replaces the log line below; an empty function counts as no hook.
    if (auto& hook = ScreenHook()) {
        hook(screen);
        return;
    }
    engine::Info("The games service's {} screen is not available.", what);
}

// The first call reads the catalogue and the progress file, unless a service was installed before
// it.
GamesService& GamesService::Current() {
    auto& s = Installed();
    if (!s) s = LocalGamesService::FromContent();
    return *s;
}

// Replacing a service destroys the one before, so a reference kept from Current is no longer valid
// after this.
void GamesService::Install(std::unique_ptr<GamesService> service) { Installed() = std::move(service); }

void GamesService::SetScreenHook(std::function<void(GamesScreen)> hook) { ScreenHook() = std::move(hook); }

// ---- The device's own ----

LocalGamesService::LocalGamesService(std::vector<AchievementDefinition> achievements,
                                     std::vector<LeaderboardDefinition> boards, std::string file)
    : achievements_(std::move(achievements)), boards_(std::move(boards)), file_(std::move(file)) {
    Load();
}

LocalGamesService::~LocalGamesService() {
    // The queued flush captures this object, and the token it was posted with is marked dead here.
    // Callbacks still waiting get no answer, but their changes are written below.
    life_->alive = false;
    if (dirty_) Write();
}

// Several changes before the flush share one write: three reports make one file write and three
// answers, all with the same result.
void LocalGamesService::Changed(Done done, engine::LifeToken owner) {
    dirty_ = true;
    waiting_.push_back({std::move(done), std::move(owner)});
    if (flushQueued_) return;
    flushQueued_ = true;
    Answer([this] { Flush(); }, life_);
}

void LocalGamesService::Flush() {
    // Cleared before the callbacks run, so a change made by one of them queues a new flush.
    flushQueued_ = false;
    const bool ok = !dirty_ || Write();
    dirty_ = !ok;  // tried again with the next change, and on closing
    // The list is moved out first because a callback may report again and add to waiting_ while
    // the loop runs.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [done, owner] : waiting)
        if (done && (!owner || owner->alive)) engine::Guarded("games service answer", [&] { done(ok); });
}

std::string LocalGamesService::File() { return engine::Folders::Data() + "/games_service.json"; }

// A broken catalogue does not stop the game: the service is made with empty lists, and reports for
// any id are then answered with false.
std::unique_ptr<LocalGamesService> LocalGamesService::FromContent() {
    std::vector<AchievementDefinition> achievements;
    std::vector<LeaderboardDefinition> boards;
    const std::string name = engine::Config::Get("gs_catalogue", "games_service.yaml");
    const std::string path = engine::Folders::Content().empty() ? name : engine::Folders::Content() + "/" + name;
    try {
        ReadDefinitions(path, achievements, boards);
    } catch (const std::exception& e) {
        engine::Error("The games service knows no achievements: {}", e.what());
        // Reading may have stopped halfway, so the entries taken up to then are dropped too.
        achievements.clear();
        boards.clear();
    }
    return std::make_unique<LocalGamesService>(std::move(achievements), std::move(boards), File());
}

// Throws ContentError with the file, and the line where there is one, at the first mistake;
// entries read before it stay in the two lists.
void LocalGamesService::ReadDefinitions(const std::string& path, std::vector<AchievementDefinition>& achievements,
                                        std::vector<LeaderboardDefinition>& boards) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(path);
    } catch (const YAML::BadFile&) {
        // BadFile is itself a YAML::Exception, so it has to be caught first to get its own
        // message.
        throw engine::ContentError(fmt::format("{}: cannot be read", path));
    } catch (const YAML::Exception& e) {
        throw engine::ContentError(fmt::format("{}:{}: {}", path, e.mark.line + 1, e.msg));
    }
    // Never returns normally, and the code after each call relies on that. YAML marks count lines
    // from 0, hence the 1 added.
    auto fail = [&](const YAML::Node& at, const std::string& what) {
        throw engine::ContentError(fmt::format("{}:{}: {}", path, at.Mark().line + 1, what));
    };
    if (!root.IsMap()) fail(root, "expected 'achievements:' and 'leaderboards:'");
    std::set<std::string> ids;
    // Checks one section and hands each entry to the callback. Fields outside the allowed set are
    // errors, so a misspelt "step" is reported and not silently ignored.
    auto list = [&](const char* key, const std::set<std::string>& allowed, auto&& each) {
        YAML::Node seq = root[key];
        // A section may be left out altogether.
        if (!seq) return;
        if (!seq.IsSequence()) fail(seq, fmt::format("'{}' must be a list", key));
        for (const YAML::Node& n : seq) {
            if (!n.IsMap()) fail(n, "expected a mapping with an 'id'");
            for (auto it = n.begin(); it != n.end(); ++it)
                if (!allowed.count(it->first.as<std::string>()))
                    fail(it->first,
                         fmt::format("unknown field '{}' (expected one of: id, name{})", it->first.as<std::string>(),
                                     allowed.size() > 2 ? ", steps, hidden, description, icon" : ""));
            if (!n["id"] || !n["id"].IsScalar() || n["id"].Scalar().empty()) fail(n, "expected an 'id'");
            const std::string id = n["id"].Scalar();
            // The section's name is part of the key, so an achievement and a leaderboard may share
            // an id, but two achievements may not.
            if (!ids.insert(std::string(key) + "/" + id).second) fail(n, fmt::format("'{}' is listed twice", id));
            const std::string name = n["name"] ? n["name"].as<std::string>() : id;
            each(n, id, name);
        }
    };
    try {
        list("achievements", {"id", "name", "steps", "hidden", "description", "icon"},
             [&](const YAML::Node& n, auto& id, auto& name) {
                 AchievementDefinition d{id, name};
                 if (n["steps"]) d.steps = n["steps"].as<int64_t>();
                 // The number of steps picks the kind: 0 is unlocked by percentage, anything above
                 // is counted in steps.
                 if (d.steps < 0) fail(n["steps"], "'steps' must be 0 (a standard achievement) or more");
                 if (n["hidden"]) d.hidden = n["hidden"].as<bool>();
                 if (n["description"]) d.description = n["description"].as<std::string>();
                 if (n["icon"]) d.icon = n["icon"].as<std::string>();
                 achievements.push_back(std::move(d));
             });
        list("leaderboards", {"id", "name"}, [&](const YAML::Node&, auto& id, auto& name) {
            boards.push_back({id, name});
        });
    } catch (const YAML::BadConversion& e) {
        throw engine::ContentError(fmt::format("{}:{}: {}", path, e.mark.line + 1, "expected a number or true/false"));
    }
}

// No file means no progress yet. A file that is not the expected JSON is moved aside before
// anything can overwrite it.
void LocalGamesService::Load() {
    auto text = ReadFile(file_);
    if (!text) return;
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the check below.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    const nlohmann::json none = nlohmann::json::object();
    // A missing section counts as empty, while one of the wrong type makes the whole file
    // unreadable.
    const nlohmann::json& achievements = j.is_object() && j.contains("achievements") ? j["achievements"] : none;
    const nlohmann::json& scores = j.is_object() && j.contains("scores") ? j["scores"] : none;
    if (!j.is_object() || !achievements.is_object() || !scores.is_object()) {
        const std::string aside = SetAside(file_, "unreadable");
        if (aside.empty()) {
            // From here on Write refuses, so the file that could not be read is not replaced by
            // this run's progress.
            writeBlocked_ = true;
            engine::Error(
                "The games service's file {} could not be read nor moved aside; achievements of this run are not "
                "kept.",
                file_);
        } else {
            engine::Error("The games service's file {} could not be read; it is kept as {} and progress starts afresh.",
                          file_, aside);
        }
        return;
    }
    // Entries of the wrong shape are left out one by one.
    for (auto& [id, a] : achievements.items()) {
        if (!a.is_object()) continue;
        Progress p;
        // A field that is missing or of the wrong type keeps its default; the rest of the entry is
        // still used.
        if (auto s = a.find("steps"); s != a.end() && s->is_number_integer()) p.steps = s->get<int64_t>();
        if (auto s = a.find("percent"); s != a.end() && s->is_number()) p.percent = s->get<double>();
        if (auto s = a.find("revealed"); s != a.end() && s->is_boolean()) p.revealed = s->get<bool>();
        // Ids the catalogue does not list are kept too and written back by Write, so their
        // progress is there if they return to it.
        progress_[id] = p;
    }
    for (auto& [id, v] : scores.items())
        if (v.is_number_integer()) best_[id] = v.get<int64_t>();
}

// Writes the whole file anew from the two maps. On false the changes stay in memory, and the
// caller decides whether to try again.
bool LocalGamesService::Write() {
    if (writeBlocked_) {
        engine::Warn("the games service's file {} stays as it is: it could not be read", file_);
        return false;
    }
    nlohmann::json a = nlohmann::json::object(), s = nlohmann::json::object();
    for (auto& [id, p] : progress_) a[id] = {{"steps", p.steps}, {"percent", p.percent}, {"revealed", p.revealed}};
    for (auto& [id, v] : best_) s[id] = v;
    std::string error;
    if (WriteFileAtomic(file_, nlohmann::json{{"achievements", a}, {"scores", s}}.dump(1), &error)) return true;
    engine::Warn("cannot write the games service's file {}: {}", file_, error);
    return false;
}

// The pointer leads into achievements_, so it holds as long as that list is not changed. Null for
// an unknown id.
const AchievementDefinition* LocalGamesService::Definition(const std::string& id) const {
    for (auto& d : achievements_)
        if (d.id == id) return &d;
    return nullptr;
}

// Joins a definition with its progress; an achievement never reported on gets the default
// progress.
AchievementState LocalGamesService::StateOf(const AchievementDefinition& d) const {
    AchievementState s{d.id, d.name, d.steps > 0};
    s.description = d.description;
    s.icon = d.icon;
    Progress p;
    if (auto it = progress_.find(d.id); it != progress_.end()) p = it->second;
    if (s.incremental) {
        s.totalSteps = d.steps;
        // The stored count can be above the goal if the catalogue's number was lowered; it is
        // shown as the goal. With 20 of 50 steps the percentage below is 40.
        s.currentSteps = std::min(p.steps, d.steps);
        s.percent = 100.0 * static_cast<double>(s.currentSteps) / static_cast<double>(d.steps);
        s.unlocked = s.currentSteps >= d.steps;
    } else {
        s.percent = std::clamp(p.percent, 0.0, 100.0);
        s.unlocked = s.percent >= 100;
    }
    // Hidden in the catalogue holds just until the first accepted report, which sets revealed.
    s.hidden = d.hidden && !p.revealed;
    return s;
}

void LocalGamesService::SignIn(Done done, engine::LifeToken owner) { Reply(done, true, owner); }

void LocalGamesService::LoadAchievement(const std::string& id, Found done, engine::LifeToken owner) {
    std::optional<AchievementState> found;
    // The state is taken now, so changes made before the answer arrives are not in it. An unknown
    // id is answered with an empty optional.
    if (const AchievementDefinition* d = Definition(id)) found = StateOf(*d);
    if (done) Answer([done = std::move(done), found] { done(found); }, owner);
}

void LocalGamesService::IncrementAchievement(const std::string& id, int64_t steps, Done done, engine::LifeToken owner) {
    const AchievementDefinition* d = Definition(id);
    // Turned away before progress_ is touched, since looking up an id there would create an entry
    // for it.
    if (!d || d->steps == 0 || steps <= 0) return Reply(done, false, owner);
    Progress& p = progress_[id];
    // A negative count from the file is raised to 0 first, and the sum stops at the goal: 45 of 50
    // plus 10 gives 50.
    p.steps = std::min(d->steps, std::max<int64_t>(p.steps, 0) + steps);
    p.revealed = true;
    Changed(std::move(done), std::move(owner));
}

void LocalGamesService::ReportProgress(const std::string& id, double percent, Done done, engine::LifeToken owner) {
    const AchievementDefinition* d = Definition(id);
    // NaN has to be refused here because clamp would let it through.
    if (!d || !std::isfinite(percent)) return Reply(done, false, owner);
    percent = std::clamp(percent, 0.0, 100.0);
    // For an achievement with steps the percentage is turned into whole steps, rounded down: 33
    // percent of 50 is 16.5, so 16. If 20 are already stored, 20 stays.
    Progress& p = progress_[id];
    // Progress never goes back.
    if (d->steps > 0)
        p.steps = std::max(p.steps, static_cast<int64_t>(std::floor(static_cast<double>(d->steps) * percent / 100)));
    else
        p.percent = std::max(p.percent, percent);
    // Even a report of 0 percent does this, so it can be used to reveal a hidden achievement.
    p.revealed = true;
    Changed(std::move(done), std::move(owner));
}

void LocalGamesService::ReportScore(const std::string& board, int64_t score, Done done, engine::LifeToken owner) {
    const bool known = std::any_of(boards_.begin(), boards_.end(), [&](auto& b) { return b.id == board; });
    if (!known) return Reply(done, false, owner);
    // Stores the score if the board has none yet, even 0 or less; otherwise the old best is left
    // in place and compared below.
    auto [it, fresh] = best_.emplace(board, score);
    if (!fresh) {
        // A score that does not beat the best is still a success, just with nothing to write: with
        // a best of 500, 400 is answered true and 650 replaces it.
        if (score <= it->second) return Reply(done, true, owner);
        it->second = score;
    }
    Changed(std::move(done), std::move(owner));
}

// In the catalogue's order, with hidden ones included and marked as such.
std::vector<AchievementState> LocalGamesService::Achievements() const {
    std::vector<AchievementState> out;
    for (auto& d : achievements_) out.push_back(StateOf(d));
    return out;
}

std::vector<LeaderboardState> LocalGamesService::Leaderboards() const {
    std::vector<LeaderboardState> out;
    for (auto& b : boards_) {
        auto it = best_.find(b.id);
        // A board without a score gets an empty optional, which keeps it apart from a best score
        // of 0.
        out.push_back({b.id, b.name, it == best_.end() ? std::nullopt : std::optional<int64_t>(it->second)});
    }
    return out;
}

}  // namespace platform
