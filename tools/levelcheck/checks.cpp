#include "checks.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/game.h"
#include "core/characters.h"
#include "core/level_asset.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "level/hub/ingame_manager.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "search.h"

namespace levelcheck {
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

constexpr int kWindowReach = 8;                 ///< frames each way that the room of a press is measured to
const double kOtherStarts[] = {0.6, 1.3, 2.2};  ///< seconds after the run-start button shows

fs::path TempDir(const std::string& what) {
    std::string pattern = (fs::temp_directory_path() / ("levelcheck-" + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return fs::temp_directory_path() / ("levelcheck-" + what);
    return pattern;
}

std::string Line(const std::string& key, const std::string& check, bool ok, const std::string& detail) {
    return fmt::format("{:<10} {:<11} {:<4} {}\n", key, check, ok ? "ok" : "FAIL", detail);
}

std::string Seconds(int frames) { return fmt::format("{:.1f} s", frames / double(kFps)); }

/// The characters that the stage window lets into a level that needs `required`.
std::vector<int> Admitted(int required) {
    if (required <= 0) return {Knight, BlackKnight, Jester, IronJester, ChubbyKnight};
    std::vector<int> out;
    for (int c = required; c <= IronJester; ++c) out.push_back(c);
    return out;
}

/// The plan with one of its presses or releases moved by `shift` frames; false when that would make
/// the press vanish or cross its neighbours.
bool Shifted(const Plan& plan, size_t event, int shift, Plan& out) {
    out = plan;
    Press& p = out[event / 2];
    if (event % 2 == 0) {
        p.at += shift;
        p.hold -= shift;
    } else {
        p.hold += shift;
    }
    if (p.at < 0 || p.hold < 1) return false;
    for (size_t i = 0; i < out.size(); ++i)
        if (i != event / 2 && out[i].finger == p.finger && out[i].at <= p.Up() + 1 && p.at <= out[i].Up() + 1)
            return false;
    return true;
}

// The frames by which one press or release of a run may come early and late (up to kWindowReach each
// Each press and release of a run as (frame, the event index of Shifted: 2 per press, press first), in
// the order the run meets them.
std::vector<std::pair<int, size_t>> EventOrder(const Plan& plan) {
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < plan.size(); ++i) {
        order.push_back({plan[i].at, 2 * i});
        order.push_back({plan[i].Up(), 2 * i + 1});
    }
    std::sort(order.begin(), order.end());
    return order;
}

// way) and the run still win with no death; each shift is played in a copy of `root`.
std::array<int, 2> RoomOf(Runner& root, const Plan& plan, size_t event) {
    std::array<int, 2> room = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (int s = 1; s <= kWindowReach; ++s) {
            Plan moved;
            if (!Shifted(plan, event, side == 0 ? -s : s, moved)) break;
            const Outcome o = UnpackOutcome(InChild([&] {
                root.plan = moved;
                return Pack(root.RunOut());
            }));
            if (o.end != End::Won || o.deaths > 0) break;
            room[side] = s;
        }
    return room;
}

Rules WinOnly() {
    Rules r;
    r.stars = false;
    r.slack = 0;
    r.budget = 20000;
    r.seconds = 300;
    return r;
}

/// From a run just begun: any presses that win with no death.
int g_slack = -1;

/// The run found by the search, handed to the checks that start otherwise: they try it first.
Plan g_found;

/// From a run just begun: any presses that win with no death; first the run found, as it stands.
std::string Finishable(Runner& r, const char* check, const std::string& key, bool& ok, const std::string& what) {
    const Clock::time_point t = Clock::now();
    if (!g_found.empty()) {
        // Deaths of an earlier attempt stay on the count; only this one's matter.
        IngameManager* hub = IngameManager::Instance();
        const int before = hub && hub->CheckTracker ? hub->CheckTracker->deaths : 0;
        const Outcome o = UnpackOutcome(InChild([&] {
            r.rules = WinOnly();
            r.plan = g_found;
            return Pack(r.RunOut());
        }));
        ok = o.end == End::Won && o.deaths == before;
        if (ok) return Line(key, check, true, what + ": the run found wins here too");
    }
    const Found f = Search(r, WinOnly());
    ok = f.ok;
    if (f.ok)
        return Line(key, check, true,
                    fmt::format("{}: won with {} presses in {} ({:.0f} s of search)", what, f.plan.size(),
                                Seconds(f.end.frame), Since(t)));
    return Line(key, check, false, fmt::format("{}: no winning run found; best: {}", what, f.why));
}

struct CheckResult {
    bool ok = true;
    std::string text;
};

std::string PackResult(const CheckResult& c) { return std::string(c.ok ? "1" : "0") + c.text; }
CheckResult UnpackResult(const std::string& s) {
    if (s.empty()) return {false, "(a check broke off)\n"};
    return {s[0] == '1', s.substr(1)};
}

/// How a player loses from here, doing nothing or only holding jump: played until the knight dies (true),
/// wins, comes as far as `before` (a later flag, which would bring him back there instead), or 90 s pass;
/// `how` says which.
bool Lose(Runner& r, bool holdJump, std::string& how, float before = 1e9f) {
    r.ReleaseAll();
    const Rules keep = r.rules;
    r.rules = WinOnly();
    if (holdJump) r.plan.push_back({r.Frame(), Finger::Jump, 1 << 20});
    bool died = false;
    how = "he stands, neither winning nor losing, for 90 s";
    float x0 = 0;
    for (int i = 0; i < 90 * kFps; ++i) {
        r.Step();
        PlayerScript* knight = PlayerScript::Instance();
        if (!knight) break;
        const float x = knight->transform().Position().x;
        if (i == 0) x0 = x;
        if (knight->WinGame()) {
            how = "he wins";
            break;
        }
        if (knight->IsDead()) {
            died = true;
            how = fmt::format("he dies at x {:.1f}", x);
            break;
        }
        if (x >= before) {
            how = fmt::format("he comes past the next flag, at x {:.1f}, alive", before);
            break;
        }
        if (i == 90 * kFps - 1 && std::abs(x - x0) < 90 * knight->MaxXSpeed)
            how = fmt::format("he stands at x {:.1f}, neither winning nor losing, for 90 s", x);
    }
    r.rules = keep;
    if (holdJump) r.ReleaseAll();
    return died;
}

/// Loses the attempt, doing nothing or else holding jump, short of `before`; false when neither loses
/// it, and then `idleWins` tells whether doing nothing wins, and `how` what holding jump did.
bool DieIdle(Runner& r, bool* idleWins = nullptr, float before = 1e9f, std::string* how = nullptr) {
    std::string said;
    // Doing nothing is tried in a copy, so that holding jump can start from the same moment.
    const std::string idle = InChild([&] {
        return std::string(Lose(r, false, said, before) ? "1" : said == "he wins" ? "w" : "0");
    });
    if (idleWins) *idleWins = idle == "w";
    const bool lost = Lose(r, idle != "1", said, before);
    if (how) *how = said;
    return lost;
}

/// Replays the run through playtest on an empty data folder: it must win with three stars and no death.
std::string Replay(const std::string& key, const Tools& tools, const fs::path& script, bool& ok) {
    const fs::path data = TempDir(key + "-replay");
    const std::string command = fmt::format("'{}' --seed 1 --level {} --data-dir '{}' '{}' 2>/dev/null",
                                            tools.playtest.string(), key, data.string(), script.string());
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        const int status = pclose(p);
        if (status != 0) out.clear();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    const size_t last = out.rfind('{');
    bool won = false;
    int stars = -1, deaths = -1;
    if (last != std::string::npos) try {
            const auto j = nlohmann::json::parse(out.substr(last == 0 ? 0 : out.rfind('\n', last) + 1));
            won = j.at("knight").at("won").get<bool>();
            stars = j.at("run").at("stars").get<int>();
            deaths = j.at("run").at("deaths").get<int>();
        } catch (const std::exception&) {
        }
    const bool good = won && stars == 3 && deaths == 0;
    ok = ok && good;
    return Line(
        key, "replay", good,
        won ? fmt::format("playtest: won, {} stars, {} deaths", stars, deaths) : "playtest: the run does not win");
}

/// Moves each press and release of the run, one at a time, up to kWindowReach frames each way while it
/// still wins with no death. The run is fair when each has `slack` frames of room both ways.
std::string Fair(const std::string& key, Runner& root, const Plan& plan, const char* which, int slack, Row& row,
                 bool& ok) {
    const auto order = EventOrder(plan);
    const std::string got = InChild([&] {
        Rules rules = WinOnly();
        root.rules = rules;
        root.plan = plan;
        std::string res;
        for (auto [frame, event] : order) {
            if (root.Frame() < frame - kWindowReach) root.RunTo(frame - kWindowReach);
            const auto room = RoomOf(root, plan, event);
            res += static_cast<char>(room[0]);
            res += static_cast<char>(room[1]);
        }
        return res;
    });
    if (got.size() != order.size() * 2) {
        ok = false;
        return Line(key, "fair", false, "the measure of the run broke off");
    }
    bool fair = true;
    int narrowest = 1 << 20;
    std::string worst;
    row.strain = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const int early = got[2 * i], late = got[2 * i + 1], width = early + late + 1;
        const Press& p = plan[order[i].second / 2];
        const std::string name = fmt::format("{} of {} at {}", order[i].second % 2 ? "release" : "press",
                                             p.finger == Finger::Jump ? "jump" : "stop", Seconds(order[i].first));
        row.strain += 1.0 / width;
        if (early < slack || late < slack) {
            fair = false;
            worst += fmt::format("; the {} may come {} early and {} late", name, early, late);
        }
        if (width < narrowest) {
            narrowest = width;
            if (fair) worst = fmt::format("; narrowest: the {} ({} early, {} late)", name, early, late);
        }
    }
    row.narrowest = order.empty() ? 0 : narrowest;
    ok = ok && fair;
    return Line(key, "fair", fair,
                fmt::format("{}: each press and release {} {} frame{} either way{}", which,
                            fair ? "may come" : "must have", slack, slack == 1 ? "" : "s", worst));
}

/// The run with each press and release, in turn, moved to the middle of the frames where it still wins:
/// a run made by hand, or found, gains room where its neighbours allow.
Plan Centred(Runner& root, const Plan& plan) {
    const auto order = EventOrder(plan);
    const std::string got = InChild([&] {
        root.rules = WinOnly();
        Plan now = plan;
        root.plan = now;
        for (auto [frame, event] : order) {
            const int at = event % 2 ? now[event / 2].Up() : now[event / 2].at;
            if (root.Frame() < at - kWindowReach) root.RunTo(at - kWindowReach);
            const auto room = RoomOf(root, now, event);
            Plan moved;
            if (Shifted(now, event, (room[1] - room[0]) / 2, moved)) now = moved;
            root.plan = now;
        }
        std::string out;
        out.append(reinterpret_cast<const char*>(now.data()), now.size() * sizeof(Press));
        return out;
    });
    if (got.size() != plan.size() * sizeof(Press)) return plan;
    Plan out(plan.size());
    std::memcpy(out.data(), got.data(), got.size());
    return out;
}

/// From each checkpoint: the run reaches it, the knight dies of doing nothing, is brought back to it
/// through the death panel's button, and must find his way to the finish from there.
std::string Checkpoints(const std::string& key, Runner& root, const Plan& plan, bool& ok) {
    std::vector<float> flags;
    for (engine::Object* o : engine::World::Current().FindAllWithTag("check"))
        flags.push_back(o->transform().Position().x);
    std::sort(flags.begin(), flags.end());
    if (flags.empty()) {
        ok = false;
        return Line(key, "checkpoint", false, "the level has no checkpoint");
    }
    std::string text;
    for (float flag : flags) {
        const CheckResult c = UnpackResult(InChild([&] {
            CheckResult c;
            const std::string what = fmt::format("the flag at x {:.1f}", flag);
            root.rules = WinOnly();
            root.plan = plan;
            IngameManager* hub = IngameManager::Instance();
            for (;;) {
                const Outcome o = root.Step();
                if (hub->CheckPoints->CurrentCheckpoint().x >= flag - 0.01f) break;
                if (o.end != End::Running)
                    return PackResult({false, Line(key, "checkpoint", false, what + ": the run does not reach it")});
            }
            root.RunTo(root.Frame() + kFps / 2);
            bool idleWins = false;
            std::string how;
            // He must die before the next flag: past it, the death panel would bring him back there.
            const auto next = std::upper_bound(flags.begin(), flags.end(), flag + 0.5f);
            if (!DieIdle(root, &idleWins, next == flags.end() ? 1e9f : *next, &how))
                return PackResult(
                    idleWins
                        ? CheckResult{true, Line(key, "checkpoint", true, what + ": he wins from it doing nothing")}
                        : CheckResult{false, Line(key, "checkpoint", false,
                                                  what + ": neither doing nothing nor holding jump loses after it (" +
                                                      how + ")")});
            LevelGame& s = root.Game();
            if (!s.Command("tap WatchVideo") || !s.StartRun(0))
                return PackResult(
                    {false, Line(key, "checkpoint", false, what + ": no way back to it from the death panel")});
            const float at = PlayerScript::Instance()->transform().Position().x;
            if (std::abs(at - flag) > 1.0f)
                return PackResult(
                    {false, Line(key, "checkpoint", false, fmt::format("{}: brought back to x {:.1f}", what, at))});
            root.Begin();
            c.text = Finishable(root, "checkpoint", key, c.ok, what);
            return PackResult(c);
        }));
        ok = ok && c.ok;
        text += c.text;
    }
    return text;
}

/// The goals set from the run found: the first star for any win, the third for care with some slack.
/// The run found hardly stops and takes every coin, so it is about the best a player can do: a goal
/// must leave room beside it, and not so much that it asks for nothing.
std::string GoalsSet(const std::string& key, const LevelAsset& level, const Outcome& run, bool& ok) {
    bool good = true;
    std::string said, suggested;
    const auto judge = [&](const std::string& name, int goal, int low, int high) {
        const bool fits = goal >= low && goal <= high;
        good = good && fits;
        said += fmt::format("{}{} {}{}", said.empty() ? "" : ", ", name, goal,
                            fits ? "" : " (not in " + fmt::format("{}-{}", low, high) + ")");
        suggested += fmt::format(" {} {}-{}", name, low, high);
    };
    const auto& challenges = level.Challenges();
    if (challenges.empty() || challenges[0].Type != ChallengeType::BEAT) {
        good = false;
        said += "the first challenge is not BEAT, so a win alone earns no star";
    }
    for (const ChallengeStruct& c : challenges) {
        const int t = static_cast<int>(run.time), stops = run.stops, combo = run.combo;
        if (c.Type == ChallengeType::TIME)
            judge("time", c.Goal, t + std::max(2, (t + 9) / 10), t + std::max(6, (t * 4 + 9) / 10));
        if (c.Type == ChallengeType::STOP) judge("stops", c.Goal, stops + 1, stops + 4);
        if (c.Type == ChallengeType::COMBO) judge("combo", c.Goal, (combo + 1) / 2, std::max(1, combo - 1));
    }
    ok = ok && good;
    return Line(key, "goals", good, said + (good ? "" : "; from the run found:" + suggested));
}

}  // namespace

void SetSlack(int frames) { g_slack = frames; }

Report CheckLevel(const std::string& key, const Tools& tools, bool write, bool quick, bool serial) {
    Report report;
    Row& row = report.row;
    const auto fail = [&](const std::string& check, const std::string& detail) {
        report.ok = false;
        report.text += Line(key, check, false, detail);
    };
    const fs::path data = TempDir(key);
    LevelGame game;
    if (!game.Open(key, data.string(), -1)) {
        fail("load", "the level does not load (run playtest --level " + key + " to see why)");
        return report;
    }
    LevelAsset* level = WorldDatabase::CurrentLevel();
    if (!level || level->PrefSufix() != key) {
        fail("load", "the level has no record in the world database");
        return report;
    }
    row.key = key;
    row.regular = !level->IsBonus();
    row.chapterList = level->ParentCharacter();
    row.chapter = level->ParentChapter();
    row.id = level->Id();

    Rules rules;
    std::string goalNames;
    for (const ChallengeStruct& c : level->Challenges()) {
        if (c.Type == ChallengeType::TIME) rules.goals.time = c.Goal;
        if (c.Type == ChallengeType::STOP) rules.goals.stops = c.Goal;
        if (c.Type == ChallengeType::COMBO) rules.goals.combo = c.Goal;
    }
    // The first chapter forgives three frames either way; the rest one.
    rules.slack = row.chapterList == 0 && row.chapter == 0 ? 3 : 1;
    if (g_slack >= 0) rules.slack = g_slack;
    rules.parallel = serial ? 1 : 3;

    // The checks that start otherwise run beside the search, each from a copy of the level as loaded.
    struct Pending {
        std::string name;
        std::function<CheckResult(LevelGame&)> work;
    };
    std::vector<Pending> later;
    if (!quick) {
        for (bool holdJump : {false, true})
            later.push_back({"lost", [key, holdJump](LevelGame& s) {
                                 if (!s.StartRun(0))
                                     return CheckResult{false, Line(key, "lost", false, "no run start")};
                                 Runner r(s, WinOnly());
                                 r.Begin();
                                 std::string how;
                                 const bool lost = Lose(r, holdJump, how);
                                 return CheckResult{
                                     lost, Line(key, "lost", lost,
                                                std::string(holdJump ? "holding jump" : "doing nothing") + ": " + how)};
                             }});
        later.push_back({"second", [key](LevelGame& s) {
                             CheckResult c;
                             if (!s.StartRun(0)) return CheckResult{false, Line(key, "attempt", false, "no run start")};
                             Runner r(s, WinOnly());
                             r.Begin();
                             if (!DieIdle(r))
                                 return CheckResult{
                                     false, Line(key, "attempt", false,
                                                 "a first attempt cannot be lost by doing nothing or holding jump")};
                             if (!s.StartRun(0))
                                 return CheckResult{false, Line(key, "attempt", false, "no second run start")};
                             r.Begin();
                             c.text = Finishable(r, "attempt", key, c.ok, "second attempt");
                             return c;
                         }});
        for (double delay : kOtherStarts)
            later.push_back({"moment", [key, delay](LevelGame& s) {
                                 CheckResult c;
                                 if (!s.StartRun(delay))
                                     return CheckResult{false, Line(key, "moment", false, "no run start")};
                                 Runner r(s, WinOnly());
                                 r.Begin();
                                 c.text =
                                     Finishable(r, "moment", key, c.ok, fmt::format("started {:.1f} s late", delay));
                                 return c;
                             }});
        for (int character : Admitted(level->RequiredCharacter()))
            if (character != std::max(0, level->RequiredCharacter()))
                later.push_back({"character", [key, character](LevelGame& s) {
                                     CheckResult c;
                                     if (character == ChubbyKnight)
                                         Ledgerwick::PlayerPrefs::SetInt("charChubbyKnight", 1);
                                     PrefKeys::SetActiveCharacter(character);
                                     if (!s.StartRun(0))
                                         return CheckResult{false, Line(key, "character", false, "no run start")};
                                     Runner r(s, WinOnly());
                                     r.Begin();
                                     c.text = Finishable(r, "character", key, c.ok, CharacterName(character));
                                     return c;
                                 }});
    }
    // The checks that start otherwise wait in a copy of the level as loaded for the run that the search
    // finds; then each plays from a copy of its own, side by side (or one by one).
    int hint[2] = {-1, -1};
    Child keeper;
    if (!later.empty() && pipe(hint) == 0)
        keeper = Spawn([&] {
            close(hint[1]);
            uint32_t n = 0;
            if (read(hint[0], &n, sizeof n) == sizeof n && n < 4096) {
                g_found.resize(n);
                size_t got = 0;
                char* to = reinterpret_cast<char*>(g_found.data());
                for (ssize_t r; got < n * sizeof(Press) && (r = read(hint[0], to + got, n * sizeof(Press) - got)) > 0;)
                    got += static_cast<size_t>(r);
                if (got != n * sizeof(Press)) g_found.clear();
            }
            close(hint[0]);
            CheckResult all;
            std::vector<Child> running;
            for (const Pending& p : later) {
                if (serial) {
                    const CheckResult c = UnpackResult(InChild([&] { return PackResult(p.work(game)); }));
                    all.ok = all.ok && c.ok;
                    all.text += c.text;
                } else {
                    running.push_back(Spawn([&] { return PackResult(p.work(game)); }));
                }
            }
            for (Child& c : running) {
                const CheckResult r = UnpackResult(Collect(c));
                all.ok = all.ok && r.ok;
                all.text += r.text;
            }
            return PackResult(all);
        });
    if (hint[0] >= 0) close(hint[0]);
    const auto handOver = [&](const Plan& plan) {
        if (hint[1] < 0) return;
        const uint32_t n = static_cast<uint32_t>(plan.size());
        std::string bytes(reinterpret_cast<const char*>(&n), sizeof n);
        bytes.append(reinterpret_cast<const char*>(plan.data()), plan.size() * sizeof(Press));
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t w = ::write(hint[1], bytes.data() + done, bytes.size() - done);
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
        close(hint[1]);
        hint[1] = -1;
    };

    const Clock::time_point began = Clock::now();
    if (!game.StartRun(0)) {
        fail("search", "the run-start button never came");
        handOver({});
        if (keeper.pid >= 0) report.text += UnpackResult(Collect(keeper)).text;
        return report;
    }
    Runner runner(game, rules);
    runner.Begin();
    if (IngameManager* hub = IngameManager::Instance(); hub && hub->StartPos)
        row.length = runner.FinishX() - hub->StartPos->transform().Position().x;
    const Found found = Search(runner, rules);
    row.searchSeconds = Since(began);
    const fs::path stored = fs::path(app::FindContent()).parent_path() / "tests" / "runs" / (key + ".play");
    // The run already stored (made by hand, or found before) counts too, when it still earns every star.
    Plan kept;
    double keptDelay = 0;
    bool keptGood = false;
    Outcome keptEnd;
    {
        std::ifstream in(stored);
        std::stringstream text;
        text << in.rdbuf();
        if (in && ParseScript(text.str(), kept, keptDelay) && keptDelay == 0) {
            const Outcome o = UnpackOutcome(InChild([&] {
                runner.rules = WinOnly();
                runner.plan = kept;
                return Pack(runner.RunOut());
            }));
            keptGood = o.end == End::Won && o.stars == 3 && o.deaths == 0;
            keptEnd = o;
        }
    }
    // What the run made of each challenge: the run found, or else the stored one.
    const Outcome& shown = !found.ok && keptGood ? keptEnd : found.end;
    for (const ChallengeStruct& c : level->Challenges()) {
        if (!row.goals.empty()) row.goals += " ";
        switch (c.Type) {
            case ChallengeType::TIME:
                row.goals += fmt::format("time {}/{}", static_cast<int>(shown.time), c.Goal);
                break;
            case ChallengeType::STOP:
                row.goals += fmt::format("stops {}/{}", shown.stops, c.Goal);
                break;
            case ChallengeType::COMBO:
                row.goals += fmt::format("combo {}/{}", shown.combo, c.Goal);
                break;
            case ChallengeType::BEAT:
                row.goals += "beat";
                break;
        }
    }
    if (!found.ok) {
        const std::string detail =
            fmt::format("no three-star run with {} frame{} of room found ({} probes, {:.0f} s); best: {}", rules.slack,
                        rules.slack == 1 ? "" : "s", found.probes, row.searchSeconds, found.why);
        if (keptGood)
            report.text += Line(key, "search", true, detail + "; the stored run earns three stars");
        else
            fail("search", detail);
    } else {
        report.text += Line(key, "search", true,
                            fmt::format("{} presses, three stars, {} on the clock, {} stops, best combo {} "
                                        "({} probes, {:.1f} s)",
                                        found.plan.size(), fmt::format("{:.1f} s", found.end.time), found.end.stops,
                                        found.end.combo, found.probes, row.searchSeconds));
        const std::string script =
            Script(found.plan,
                   fmt::format("A clean run of {}, three stars and no death, found by the level checker: {} presses.",
                               key, found.plan.size()),
                   0, AsksForRating(key));
        const fs::path scriptFile = data / (key + ".play");
        std::ofstream(scriptFile) << script;
        bool replayed = true;
        report.text += Replay(key, tools, scriptFile, replayed);
        report.ok = report.ok && replayed;
        if (write && replayed) {
            std::error_code ec;
            fs::create_directories(stored.parent_path(), ec);
            std::ofstream out(stored);
            out << script;
            report.text += Line(key, "write", static_cast<bool>(out), stored.string());
            report.ok = report.ok && static_cast<bool>(out);
            if (out) kept = found.plan, keptGood = true;
        }
    }
    handOver(found.ok ? found.plan : keptGood ? kept : Plan{});
    if (!quick && (found.ok || keptGood)) {
        // Fair when the run found, or else the stored one, has room for every press and release.
        const Plan* run = found.ok ? &found.plan : &kept;
        Row measured = row;
        bool fair = true;
        std::string text =
            Fair(key, runner, *run, found.ok ? "the run found" : "the stored run", rules.slack, measured, fair);
        if (!fair && found.ok && keptGood && kept != found.plan) {
            Row other = row;
            bool keptFair = true;
            const std::string also = Fair(key, runner, kept, "the stored run", rules.slack, other, keptFair);
            if (keptFair) fair = true, text = also, measured = other, run = &kept;
        }
        Plan centred;
        if (!fair) {
            // Each press moved to the middle of its room, if that still earns every star.
            centred = Centred(runner, *run);
            const Outcome o = UnpackOutcome(InChild([&] {
                runner.rules = rules;
                runner.plan = centred;
                return Pack(runner.RunOut());
            }));
            Row other = row;
            bool centredFair = true;
            const std::string also =
                centred != *run && o.end == End::Won && o.stars == 3
                    ? Fair(key, runner, centred, "that run with its presses in the middle of their room", rules.slack,
                           other, centredFair)
                    : std::string();
            if (!also.empty() && centredFair) {
                fair = true, text = also, measured = other, run = &centred;
                const fs::path scriptFile = data / (key + "-centred.play");
                std::ofstream(scriptFile) << Script(centred,
                                                    fmt::format("A clean run of {}, three stars and no death, found by "
                                                                "the level checker: {} presses.",
                                                                key, centred.size()),
                                                    0, AsksForRating(key));
                bool replayed = true;
                text += Replay(key, tools, scriptFile, replayed);
                if (write && replayed) {
                    std::error_code ec;
                    fs::copy_file(scriptFile, stored, fs::copy_options::overwrite_existing, ec);
                    text += Line(key, "write", !ec, stored.string());
                }
                fair = replayed;
            } else if (!also.empty()) {
                text += also;
            }
        }
        row.presses = static_cast<int>(run->size());
        row.narrowest = measured.narrowest;
        row.strain = measured.strain;
        report.ok = report.ok && fair;
        report.text += text;
        report.text += Checkpoints(key, runner, *run, report.ok);
        report.text += GoalsSet(key, *level, shown, report.ok);
    } else if (found.ok) {
        row.presses = static_cast<int>(found.plan.size());
    }
    handOver({});
    if (keeper.pid >= 0) {
        const CheckResult r = UnpackResult(Collect(keeper));
        report.ok = report.ok && r.ok;
        report.text += r.text;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return report;
}

std::string RowLine(const Row& r) {
    return fmt::format("ROW\t{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\t{}\t{:.4f}\t{}\t{:.1f}\n", r.key, r.regular ? 1 : 0,
                       r.chapterList, r.chapter, r.id, r.length, r.presses, r.narrowest, r.strain, r.goals,
                       r.searchSeconds);
}

bool ParseRowLine(const std::string& line, Row& r) {
    std::vector<std::string> f;
    std::stringstream in(line);
    for (std::string s; std::getline(in, s, '\t');) f.push_back(s);
    if (f.size() != 12 || f[0] != "ROW") return false;
    try {
        r.key = f[1];
        r.regular = f[2] == "1";
        r.chapterList = std::stoi(f[3]);
        r.chapter = std::stoi(f[4]);
        r.id = std::stoi(f[5]);
        r.length = std::stof(f[6]);
        r.presses = std::stoi(f[7]);
        r.narrowest = std::stoi(f[8]);
        r.strain = std::stod(f[9]);
        r.goals = f[10];
        r.searchSeconds = std::stod(f[11]);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string Table(const std::vector<Row>& rows) {
    std::string s = fmt::format("\n{:<10} {:>7} {:>8} {:>10} {:>7} {:>8}  {}\n", "level", "length", "presses",
                                "narrowest", "strain", "search", "goals (found run / goal)");
    for (const Row& r : rows)
        s += fmt::format("{:<10} {:>7.1f} {:>8} {:>7} fr {:>7.2f} {:>6.0f} s  {}{}\n", r.key, r.length, r.presses,
                         r.narrowest, r.strain, r.searchSeconds, r.goals, r.regular ? "" : " (bonus)");
    return s;
}

namespace {

/// The levels of the build, in build order.
std::vector<std::string> BuildLevels() {
    std::vector<std::string> keys;
    std::ifstream in(fs::path(app::FindContent()) / "build.yaml");
    static const std::regex level(R"(^\s*-\s*scenes/levels/(w\d+c\d+c\d+l\d+)\.yaml\s*$)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, level)) keys.push_back(m[1]);
    return keys;
}

/// The mean strain of the regular levels of a chapter whose ids lie in [from, to].
bool MeanStrain(const std::vector<Row>& rows, int list, int chapter, int from, int to, double& mean, int& count) {
    double sum = 0;
    count = 0;
    for (const Row& r : rows)
        if (r.regular && r.chapterList == list && r.chapter == chapter && r.id >= from && r.id <= to && r.presses > 0) {
            sum += r.strain;
            ++count;
        }
    mean = count ? sum / count : 0;
    return count > 0;
}

}  // namespace

int CheckAll(const Tools& tools, bool write, bool quick, int jobs) {
    const std::vector<std::string> keys = BuildLevels();
    if (keys.empty()) {
        std::fprintf(stderr, "content/build.yaml lists no level (scenes/levels/KEY.yaml)\n");
        return 2;
    }
    if (jobs <= 0) jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    const Clock::time_point began = Clock::now();
    struct Job {
        std::string key;
        FILE* pipe = nullptr;
    };
    std::vector<Row> rows;
    bool ok = true;
    size_t next = 0;
    std::vector<Job> active;
    const auto finish = [&](Job& j) {
        std::string out;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, j.pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(j.pipe);
        std::stringstream in(out);
        for (std::string line; std::getline(in, line);) {
            Row r;
            if (ParseRowLine(line, r)) {
                rows.push_back(r);
                // Its row too, as it comes, so that a run stopped early keeps the figures it made.
                std::printf("%s\n", line.c_str());
            } else if (!line.empty() && line[0] != '\n' && line.rfind("level ", 0) != 0)
                std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
        if (status != 0) ok = false;
    };
    // Each level in a process of its own (the game's state is static), as many at once as there are cores.
    while (next < keys.size() || !active.empty()) {
        while (next < keys.size() && static_cast<int>(active.size()) < jobs) {
            const std::string command =
                fmt::format("'{}' --level {} --rows --serial{}{} 2>/dev/null", tools.self.string(), keys[next],
                            write ? " --write" : "", quick ? " --quick" : "");
            active.push_back({keys[next], popen(command.c_str(), "r")});
            ++next;
        }
        // The oldest first: its output is printed whole, in the order the levels were started.
        finish(active.front());
        active.erase(active.begin());
    }
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return std::find(keys.begin(), keys.end(), a.key) < std::find(keys.begin(), keys.end(), b.key);
    });
    std::printf("%s", Table(rows).c_str());

    if (!quick) {
        // Harder means more strain: more presses, and less room for each.
        std::printf("\n");
        std::map<std::pair<int, int>, bool> chapters;
        for (const Row& r : rows) chapters[{r.chapterList, r.chapter}] = true;
        for (auto& [c, _] : chapters) {
            double first = 0, second = 0;
            int n1 = 0, n2 = 0;
            const bool has1 = MeanStrain(rows, c.first, c.second, 1, 8, first, n1);
            const bool has2 = MeanStrain(rows, c.first, c.second, 9, 16, second, n2);
            const bool holds = has1 && has2 && second > first;
            ok = ok && holds;
            std::printf("%s", Line(fmt::format("c{}c{}", c.first, c.second), "halves", holds,
                                   fmt::format("first half {} ({} levels), second half {} ({} levels)",
                                               has1 ? fmt::format("{:.2f}", first) : "-", n1,
                                               has2 ? fmt::format("{:.2f}", second) : "-", n2))
                                  .c_str());
        }
        double previous = 0;
        int before = -1;  // the last of the Knight's chapters with a level
        for (int chapter = 0; chapter < 3; ++chapter) {
            double a = 0, b = 0;
            int na = 0, nb = 0;
            MeanStrain(rows, 0, chapter, 1, 8, a, na);
            MeanStrain(rows, 0, chapter, 9, 16, b, nb);
            const int n = na + nb;
            // A chapter with no level yet is not compared, nor compared against.
            if (n == 0) continue;
            const double mean = (a * na + b * nb) / n;
            if (before >= 0) {
                const bool holds = mean > previous;
                ok = ok && holds;
                std::printf("%s",
                            Line(fmt::format("c0c{}", chapter), "chapters", holds,
                                 fmt::format("the Knight's chapter {} {:.2f} ({} levels) against chapter {} {:.2f}",
                                             chapter + 1, mean, n, before + 1, previous))
                                .c_str());
            }
            previous = mean;
            before = chapter;
        }
    }
    std::printf("\n%zu levels in %.0f s: %s\n", keys.size(), Since(began), ok ? "all checks hold" : "some checks FAIL");
    return ok ? 0 : 1;
}

}  // namespace levelcheck
