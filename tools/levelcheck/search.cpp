/*
 * Searches for presses that win a level by playing the game itself and forking the process at each
 * decision. LevelGame owns the game and its driver, and Runner plays a plan frame by frame and
 * judges the run after each frame. Searcher forks copies of a Runner to try presses, and each copy
 * sends its result back through a pipe as raw bytes. What a child changes in the game or the
 * runner dies with it; only the probe counter lies in shared memory. The expected order is Open,
 * StartRun, Runner::Begin, then Search; Script and ParseScript turn plans into playtest text and
 * back.
 */
#include "search.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>

#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/combo_counter.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"

namespace levelcheck {

std::vector<Event> Events(const Plan& plan) {
    std::vector<Event> out;
    for (const Press& p : plan) {
        out.push_back({p.at, p.finger, true});
        out.push_back({p.Up(), p.finger, false});
    }
    // In a frame, lifts come before presses, as the runner plays them.
    std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) {
        // The sort is stable, so events that tie on both frame and direction keep the order of the
        // plan.
        return a.frame != b.frame ? a.frame < b.frame : (!a.down && b.down);
    });
    return out;
}

const char* EndName(End e) {
    switch (e) {
        case End::Running:
            return "still running";
        case End::Won:
            return "won";
        case End::Hit:
            return "hit";
        case End::Coin:
            return "a coin missed";
        case End::Slow:
            return "too slow for the time goal";
        case End::Stops:
            return "too many stops";
        case End::Stuck:
            return "stuck";
        case End::Timeout:
            return "no finish in 120 s";
        case End::Fault:
            return "a fault";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new End has no name here.
    return "?";
}

// ---- LevelGame ----

bool LevelGame::Open(const std::string& key, const std::string& dataDir, int character) {
    // The seed is fixed so that each opening of a level plays alike. On success the run has not
    // begun yet: StartRun does that. If this returns false there is no driver, so Command and Step
    // must not be called, while Close still works.
    engine::SetLogPrinting(false);
    app::Options options;
    options.level = key;
    options.dataDir = dataDir;
    options.seedGiven = true;
    options.seed = 1;
    game_ = std::make_unique<app::Game>(options, clock_, app::Game::Display::Offscreen);
    if (!game_->Start()) return false;
    if (character >= 0) {
        // As a save that chose this character, before the knight takes his model on his first frame.
        if (character == static_cast<int>(ChubbyKnight)) Ledgerwick::PlayerPrefs::SetInt("charChubbyKnight", 1);
        PrefKeys::SetActiveCharacter(character);
    }
    // Checkpoint credits, so that a return to a checkpoint needs no video.
    InventoryScript::SetCheckpoint(9);
    // The driver shares clock_ with the game and advances at kFps, the rate on which the frame
    // counts in plans and scripts rest.
    driver_ = std::make_unique<playtest::Driver>(*game_, clock_, kFps);
    return true;
}

bool LevelGame::StartRun(double delay) { return Command(delay > 0 ? fmt::format("start {:.4f}", delay) : "start"); }

bool LevelGame::Command(const std::string& line) {
    std::string error;
    if (driver_->Command(line, error)) return true;
    engine::Error("{}: {}", line, error);
    return false;
}

bool LevelGame::Step() { return driver_->Step(); }

void LevelGame::Close() {
    if (game_) game_->Close();
}

// ---- Runner ----

namespace {
/// Frames that a knight who is not held back may run without coming forward before he counts as stuck.
constexpr int kStillLimit = 3 * kFps / 2;
}  // namespace

Runner::Runner(LevelGame& game, Rules r) : rules(r), game_(game) {}

// Call this with the level loaded and the run just started. It empties the plan, so presses must
// be added afterwards, and it resets the progress marks that Step uses to tell a stuck knight.
void Runner::Begin() {
    frame_ = 0;
    plan.clear();
    engine::World& world = engine::World::Current();
    if (engine::Object* finish = world.FindWithTag("WinGame")) finishX_ = finish->transform().Position().x;
    coins_.clear();
    // Coins already inactive are left out, since Step takes a listed coin that is still active
    // behind the knight as missed. The list holds raw pointers, so it must be built anew with
    // Begin when the level's objects change.
    if (IngameManager* hub = IngameManager::Instance(); hub && hub->ComboManager)
        for (auto& c : hub->ComboManager->ComboColliders)
            if (engine::Object* o = c.Get(); o && o->ActiveInHierarchy())
                coins_.push_back({o->transform().Position().x, o});
    PlayerScript* knight = PlayerScript::Instance();
    bestX_ = knight ? knight->transform().Position().x : 0;
    bestFrame_ = 0;
    stillFrames_ = 0;
}

// Takes a snapshot of the run under the given ending. Values whose source object is absent keep
// their defaults, and stars are read only for a win.
Outcome Runner::Now(End end) const {
    Outcome o;
    o.end = end;
    o.frame = frame_;
    // A stuck knight is noticed long after the press that should have helped, so the trouble is
    // dated back to his last progress. Node counts a kind's reach back from this frame.
    o.trouble = end == End::Stuck ? bestFrame_ : frame_;
    PlayerScript* knight = PlayerScript::Instance();
    IngameManager* hub = IngameManager::Instance();
    if (knight) {
        o.x = knight->transform().Position().x;
        o.stops = knight->StopCount;
    }
    if (hub) {
        if (hub->Clock) o.time = hub->Clock->PlayTime;
        if (hub->ComboManager) o.combo = hub->ComboManager->highCombo;
        if (hub->CheckTracker) o.deaths = hub->CheckTracker->deaths;
    }
    if (end == End::Won)
        if (LevelAsset* level = WorldDatabase::CurrentLevel()) o.stars = level->Stars();
    return o;
}

// The finger's enum value is its id for the driver, so a jump and a stop can be held together, but
// two presses of the same finger must not overlap. The x of 0.8 or 0.2 picks the half of the
// screen, which ParseScript splits at 0.5.
void Runner::Apply(const Event& e) {
    const int id = static_cast<int>(e.finger);
    if (!e.down)
        game_.Command(fmt::format("up {}", id));
    else
        game_.Command(fmt::format("down {} {} 0.5", id, e.finger == Finger::Jump ? "0.8" : "0.2"));
}

Outcome Runner::Step() {
    // Two passes over the plan make the lifts of this frame come before its presses, whatever
    // order the plan has. A finger lifted and pressed again in the same frame therefore works.
    for (int pass = 0; pass < 2; ++pass)
        for (const Press& p : plan) {
            if (pass == 0 && p.Up() == frame_) Apply({frame_, p.finger, false});
            if (pass == 1 && p.at == frame_) Apply({frame_, p.finger, true});
        }
    const bool ok = game_.Step();
    // Events for frame n are sent before the game plays it, and the checks below run with frame_
    // at n + 1, the number of frames played so far.
    ++frame_;
    if (!ok) return Now(End::Fault);
    PlayerScript* knight = PlayerScript::Instance();
    if (!knight) return Now(End::Fault);
    // The win is tested first, so a frame that both wins and breaks a limit counts as won.
    if (knight->WinGame()) return Now(End::Won);
    if (knight->IsDead() || knight->currentLives < knight->maxLives) return Now(End::Hit);
    const float x = knight->transform().Position().x;
    IngameManager* hub = IngameManager::Instance();
    // Coins matter only until the wanted combo is reached; after that, passing one by is no fault.
    // A coin counts as missed once it is more than 1 unit behind the knight and still active.
    if (rules.goals.combo > 0 && hub && hub->ComboManager && hub->ComboManager->highCombo < rules.goals.combo)
        for (auto& [cx, o] : coins_)
            if (auto* coin = static_cast<engine::Object*>(o); cx < x - 1.0f && coin->ActiveInHierarchy()) {
                Outcome missed = Now(End::Coin);
                missed.coinX = cx;
                missed.coinY = coin->transform().Position().y;
                return missed;
            }
    if (rules.goals.time >= 0 && hub && hub->Clock) {
        // A belt may carry him at half as fast again: no run slower than that can still make the time.
        const float left = std::max(0.0f, finishX_ - x) / (knight->MaxXSpeed * 1.5f);
        // The limit is the goal plus one, so a fraction of a second above the goal still passes:
        // with a goal of 40, a projected finish of 40.9 goes on and 41.0 ends the run.
        if (hub->Clock->PlayTime + left >= static_cast<float>(rules.goals.time + 1)) return Now(End::Slow);
    }
    if (rules.goals.stops >= 0 && knight->StopCount > rules.goals.stops) return Now(End::Stops);
    bool held = false;
    // True if a stop was held during the frame just played. A stop at 10 with a hold of 8 gives
    // true for frame_ 11 to 18, that is, for played frames 10 to 17.
    for (const Press& p : plan) held = held || (p.finger == Finger::Stop && p.at < frame_ && p.Up() >= frame_);
    // Gains under 0.3 do not count as progress, so jitter against a wall does not reset the
    // counters. Held frames do not add to stillFrames_, but the 7 seconds (210 frames) run on
    // regardless; the longest stop in Kinds, 140 frames, fits within them.
    if (x > bestX_ + 0.3f) {
        bestX_ = x;
        bestFrame_ = frame_;
        stillFrames_ = 0;
    } else if (frame_ - bestFrame_ > 7 * kFps) {
        return Now(End::Stuck);
    } else if (!held && ++stillFrames_ > kStillLimit) {
        // Running and not coming forward: against a wall or a step too high for what he did.
        return Now(End::Stuck);
    }
    if (frame_ > 120 * kFps) return Now(End::Timeout);
    return Now(End::Running);
}

// If the frame is already reached, nothing is played and the result is Running. Events of `frame`
// itself are not sent yet, so a caller may still add presses for it.
Outcome Runner::RunTo(int frame) {
    Outcome o = Now(End::Running);
    while (frame_ < frame)
        if (o = Step(); o.end != End::Running) return o;
    return o;
}

// This ends at the latest when Step reports Timeout, as every step raises frame_.
Outcome Runner::RunOut() {
    for (;;)
        if (Outcome o = Step(); o.end != End::Running) return o;
}

// Running can mean two things here: landed past x, or out of frames at maxFrame, perhaps short of
// x or in the air. The caller must look at the x of the outcome.
Outcome Runner::RunPast(float x, int minFrame, int maxFrame) {
    for (;;) {
        Outcome o = Step();
        if (o.end != End::Running) return o;
        // Needs no null check: Step gives Fault when there is no knight, and that has returned
        // already.
        PlayerScript* knight = PlayerScript::Instance();
        if (frame_ >= minFrame && o.x >= x && knight->Grounded()) return o;
        if (frame_ >= maxFrame) return o;
    }
}

// Finished presses stay in the plan as a record. A press held now is lifted and dropped, so Step
// will not lift it a second time, and presses still to come are dropped unplayed.
void Runner::ReleaseAll() {
    Plan kept;
    for (const Press& p : plan) {
        if (p.at < frame_ && p.Up() >= frame_) Apply({frame_, p.finger, false});
        if (p.Up() < frame_) kept.push_back(p);
    }
    plan = kept;
}

// ---- Processes ----

Child Spawn(const std::function<std::string()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // The child gets a copy of the stdio buffers and flushes them when it spawns children of its
    // own. Text still waiting here would then appear twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        // A copy that hangs is ended, and counts as broken off.
        alarm(1800);
        const std::string out = work();
        size_t done = 0;
        // A pipe may take fewer bytes than offered, so the rest is written in further rounds.
        while (done < out.size()) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
        // No destructors: the copy of the game dies with its process, and the original keeps its own.
        _exit(0);
    }
    // The parent must give up its write end, or the read in Collect would never see the end of the
    // data. Doing it before the next Spawn also keeps later children from inheriting it and
    // holding the pipe open.
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads to the end before waiting: a child whose output fills the pipe blocks until someone reads,
// so waiting first could hang both. The wait then clears away the ended process. A Child from a
// failed Spawn yields an empty string.
std::string Collect(Child child) {
    if (child.pid < 0) return {};
    std::string in;
    char buffer[4096];
    for (ssize_t n; (n = read(child.fd, buffer, sizeof buffer)) > 0;) in.append(buffer, static_cast<size_t>(n));
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return in;
}

std::string InChild(const std::function<std::string()>& work) { return Collect(Spawn(work)); }

namespace {

// Copies the bytes of v as they lie in memory, so T must be trivially copyable. Both ends are
// forks of one process, so layout and byte order agree.
template <class T>
void Put(std::string& s, const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// On a short buffer this returns false and moves neither `at` nor v, which is how a child that
// died early is noticed.
template <class T>
bool Get(const std::string& s, size_t& at, T& v) {
    if (at + sizeof v > s.size()) return false;
    std::memcpy(&v, s.data() + at, sizeof v);
    at += sizeof v;
    return true;
}

// The field order here must match UnpackFound. The lengths of plan and why go ahead of their
// contents.
std::string PackFound(const Found& f) {
    std::string s;
    Put(s, f.ok);
    Put(s, f.end);
    Put(s, f.probes);
    Put(s, f.plan.size());
    for (const Press& p : f.plan) Put(s, p);
    Put(s, f.why.size());
    s += f.why;
    return s;
}

Found UnpackFound(const std::string& s) {
    Found f;
    size_t at = 0, n = 0;
    // An empty or cut-off answer becomes a failed branch with its own reason, so the search goes
    // on with the next press instead of stopping.
    if (!Get(s, at, f.ok) || !Get(s, at, f.end) || !Get(s, at, f.probes) || !Get(s, at, n)) {
        f.ok = false;
        f.why = "a branch of the search broke off";
        return f;
    }
    f.plan.resize(n);
    for (Press& p : f.plan) Get(s, at, p);
    if (Get(s, at, n) && at + n <= s.size()) f.why = s.substr(at, n);
    return f;
}

std::atomic<int>* g_probes = nullptr;

}  // namespace

std::string Pack(const Outcome& o) {
    std::string s;
    Put(s, o);
    return s;
}

Outcome UnpackOutcome(const std::string& s) {
    Outcome o;
    size_t at = 0;
    if (!Get(s, at, o)) o.end = End::Fault;
    return o;
}

void ResetProbeCount() {
    if (!g_probes) {
        // A shared mapping survives fork as the same memory, so the counts of all children add up.
        // It must exist before the first probe is forked, which is why Search calls this first;
        // later calls reuse the mapping and only set it to zero.
        void* p = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        g_probes = new (p) std::atomic<int>(0);
    }
    g_probes->store(0);
}

int ProbeCount() { return g_probes ? g_probes->load() : 0; }

// ---- Search ----

namespace {}  // namespace

std::vector<Kind> Kinds(int slack, bool doubleJump) {
    const int k = slack;
    std::vector<Kind> kinds;
    kinds.push_back({Finger::Jump, 9, 50});
    // The short hold is k + 2, so that a press let go k frames early still lasts 2 frames.
    kinds.push_back({Finger::Jump, k + 2, 40});
    if (doubleJump) {
        // The air jump, once the first is let go: soon, for the highest reach, and late, for the farthest,
        // or for a low first hop that climbs on from where it comes down. It is pressed briefly, since a
        // finger still down when he lands jumps again.
        for (const auto& [hold, gap, reach] : {std::array{9, 6, 60}, std::array{9, 16, 60}, std::array{k + 2, 10, 50}})
            kinds.push_back({Finger::Jump, hold, reach, gap, k + 2});
    }
    for (int hold : {8, 16, 28, 45, 70, 100, 140})
        if (hold - k >= 2) kinds.push_back({Finger::Stop, hold, 36});
    return kinds;
}

// The second press is timed from the release of the first, so a change of hold moves it too. Hold
// 9 and gap 6 at frame 100 give a release at 109 and a second press at 115; with holdChange 1
// these become 110 and 116. The second hold stays as it is.
Plan Kind::At(int at, int holdChange) const {
    Plan out{{at, finger, hold + holdChange}};
    if (secondHold > 0) out.push_back({out[0].Up() + gap, Finger::Jump, secondHold});
    return out;
}

namespace {

class Searcher {
public:
    Searcher(const Rules& rules, bool doubleJump)
        : rules_(rules), began_(std::chrono::steady_clock::now()), kinds_(Kinds(rules.slack, doubleJump)) {}

    // Both limits cover the whole search: forked copies inherit began_ and share the probe count.
    bool Spent() const {
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        return ProbeCount() > rules_.budget || s > rules_.seconds;
    }

    bool Wins(const Outcome& o) const { return o.end == End::Won && (!rules_.stars || o.stars == 3); }

    /// The runner stands at `start`; `known` is how the plan ends with no further press.
    Found Node(Runner& r, const Outcome& known, int start, int depth) {
        // Depth-first search. Each level adds one kind of press near the trouble, and a child
        // process looks for the rest. Failing, it returns the attempt that lasted longest, with
        // its reason.
        Found f;
        f.end = known;
        if (Wins(known)) {
            f.ok = true;
            f.plan = r.plan;
            return f;
        }
        f.why = Why(known);
        if (depth > 48 || Spent()) return f;
        const int k = rules_.slack;
        for (const Kind& kind : kinds_) {
            // The window runs from reach frames before the trouble to the last frame before the
            // end, but leaves k frames after start. With slack 1, start 0, an end and trouble at
            // 200 and a reach of 50, it is 150 to 199, and the sweep covers 149 to 200 so that
            // each press has neighbours.
            const int lo = std::max(start + k, known.trouble - kind.reach), hi = known.frame - 1;
            if (lo > hi) continue;
            const std::vector<char> ok = Sweep(r, kind, lo - k, hi + k, known);
            const auto at = [&](int a, int h) { return ok[static_cast<size_t>((a - (lo - k)) * 3 + h)]; };
            // The worst of the press and its neighbours: 2 past the trouble, 1 lost further on, 0 not past.
            const auto fair = [&](int a) {
                return std::min({at(a, 1), at(a - k, 1), at(a + k, 1), at(a, 0), at(a, 2)});
            };
            // The presses that pass, in runs of neighbouring frames: the middle of each, latest first; then
            // those that only fail further on, as the first half of a double jump does.
            std::vector<int> middles;
            for (char level : {2, 1})
                for (int a = hi; a >= lo;) {
                    if (fair(a) != level) {
                        --a;
                        continue;
                    }
                    // Walks back to the start of the run of equal frames and takes its middle,
                    // which has the most room on both sides: frames 12 to 16 give 14.
                    int b = a;
                    while (b - 1 >= lo && fair(b - 1) == level) --b;
                    middles.push_back((a + b) / 2);
                    a = b - 1;
                }
            for (int mid : middles) {
                if (Spent()) return f;
                const Plan presses = kind.At(mid, 0);
                // The presses are added inside the child only, so this runner stays at start with
                // its plan unchanged, ready for the next candidate.
                const Found deeper = UnpackFound(InChild([&] {
                    r.plan.insert(r.plan.end(), presses.begin(), presses.end());
                    // Leaves room for the release to be k late and the next press k early without
                    // meeting. With slack 1 and a release at 40, next is 42 and the next press
                    // chosen is at 43 or later; shifted, they fall on 41 and 42.
                    const int next = presses.back().Up() + k + 1;
                    Outcome o = r.RunTo(next);
                    // How the run ends without more presses is found in a further copy, because
                    // playing it here would carry this runner past `next`, where the deeper search
                    // must start.
                    if (o.end == End::Running) o = UnpackOutcome(InChild([&] { return Pack(r.RunOut()); }));
                    return PackFound(Node(r, o, next, depth + 1));
                }));
                if (deeper.ok) return deeper;
                // Keeps the branch that lasted longest; on a tie the later one replaces it if it
                // has a reason to report.
                if (deeper.end.frame > f.end.frame || (deeper.end.frame == f.end.frame && !deeper.why.empty()))
                    f.end = deeper.end, f.why = deeper.why;
            }
        }
        return f;
    }

    /// For each start frame of [from, to] and the hold of the kind, shorter and longer by the slack:
    /// whether that press carries the knight safely past where `known` ended.
    std::vector<char> Sweep(Runner& r, const Kind& kind, int from, int to, const Outcome& known) {
        // The result has three entries for each frame: hold shortened by k, hold as given, hold
        // lengthened by k. An entry is 2 for past the trouble, 1 for past it but lost further on,
        // and 0 for neither.
        const int k = rules_.slack;
        const size_t n = static_cast<size_t>(to - from + 1) * 3;
        const auto index = [&](int a, int h) { return static_cast<size_t>((a - from) * 3 + h); };
        // One walk of a cursor from `from` to `to`, probing the presses that `wanted` names.
        const auto walk = [&](const std::function<bool(int, int)>& wanted) {
            std::string got = InChild([&] {
                std::string res(n, '\0');
                // If the run ends before the window opens, no press in it can be tried and all
                // entries stay 0.
                if (r.RunTo(from).end != End::Running) return res;
                // Probes run side by side, each a copy of the cursor at its own frame.
                std::deque<std::pair<size_t, Child>> pending;
                const auto drain = [&](size_t keep) {
                    while (pending.size() > keep) {
                        const Outcome o = UnpackOutcome(Collect(pending.front().second));
                        const bool past = (o.end == End::Running && o.x >= known.x + 2.0f) || Wins(o);
                        // Slow, Stops and Fault do not count as getting further: a press that
                        // breaks a limit of the run gives nothing to build on.
                        const bool further = o.x >= known.x + 2.0f && o.end != End::Slow && o.end != End::Stops &&
                                             o.end != End::Fault && o.end != End::Running;
                        res[pending.front().first] = past ? 2 : further ? 1 : 0;
                        pending.pop_front();
                    }
                };
                for (int a = from; a <= to; ++a) {
                    for (int h = 0; h < 3; ++h) {
                        if (!wanted(a, h) || Spent()) continue;
                        g_probes->fetch_add(1);
                        pending.push_back({index(a, h), Spawn([&] {
                                               const Plan presses = kind.At(a, (h - 1) * k);
                                               r.plan.insert(r.plan.end(), presses.begin(), presses.end());
                                               return Pack(
                                                   r.RunPast(known.x + 2.0f, known.frame + 10, known.frame + 300));
                                           })});
                        // Keeping parallel - 1 unfinished leaves room for one more, so at most
                        // `parallel` probes run at once. With 1, each probe is awaited before the
                        // next starts.
                        drain(static_cast<size_t>(std::max(0, rules_.parallel - 1)));
                    }
                    // The cursor moves on only after the probes of frame a are forked, since each
                    // needs the game just before that frame is played. If the run ends here, later
                    // frames keep 0.
                    if (r.Step().end != End::Running) break;
                }
                drain(0);
                return res;
            });
            // A walk that broke off returns too few bytes; the padding makes its entries count as
            // not past.
            got.resize(n, '\0');
            return got;
        };
        // First the presses of the kind's own hold; then, only beside those that pass with their
        // neighbours, the hold shorter and longer by the slack.
        std::string first = walk([](int, int h) { return h == 1; });
        const auto passes = [&](int a) { return a >= from && a <= to && first[index(a, 1)] != 0; };
        if (k == 0) {
            // Without slack the three holds are the same press, so the one result is copied and
            // the second walk is saved.
            for (int a = from; a <= to; ++a) first[index(a, 0)] = first[index(a, 2)] = first[index(a, 1)];
            return {first.begin(), first.end()};
        }
        const std::string second = walk([&](int a, int h) {
            return h != 1 && a >= from + k && a <= to - k && passes(a) && passes(a - k) && passes(a + k);
        });
        for (int a = from; a <= to; ++a)
            for (int h : {0, 2}) first[index(a, h)] = second[index(a, h)];
        return {first.begin(), first.end()};
    }

    static std::string Why(const Outcome& o) {
        if (o.end == End::Won) return fmt::format("won with {} stars at {:.1f} s", o.stars, o.frame / double(kFps));
        const std::string coin =
            o.end == End::Coin ? fmt::format(" (the coin at x {:.1f}, y {:.1f})", o.coinX, o.coinY) : "";
        return fmt::format("{}{} at x {:.1f}, {:.1f} s into the run", EndName(o.end), coin, o.x,
                           o.frame / double(kFps));
    }

private:
    Rules rules_;
    std::chrono::steady_clock::time_point began_;
    std::vector<Kind> kinds_;
};

}  // namespace

Found Search(Runner& r, const Rules& rules) {
    // Begin must have run just before: the search takes the runner to stand at frame 0 with an
    // empty plan. The counter and rules are set before the first fork, so every child shares the
    // one and judges by the other.
    ResetProbeCount();
    r.rules = rules;
    PlayerScript* knight = PlayerScript::Instance();
    Searcher searcher(rules, knight && knight->HasDoubleJump);
    // The run without any press, played in a copy, gives the root its first trouble to mend.
    const Outcome idle = UnpackOutcome(InChild([&] { return Pack(r.RunOut()); }));
    Found f = searcher.Node(r, idle, 0, 0);
    f.probes = ProbeCount();
    return f;
}

bool ParseScript(const std::string& text, Plan& plan, double& startDelay) {
    plan.clear();
    startDelay = 0;
    std::istringstream in(text);
    bool started = false;
    int frame = 0;
    // Holds indexes, not pointers, because plan may move its elements as it grows.
    std::map<int, size_t> held;  // finger id -> its press in the plan
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string cmd;
        if (!(words >> cmd)) continue;
        if (cmd == "start" && !started) {
            started = true;
            // A bare start has no number to read and leaves the delay at 0.
            words >> startDelay;
            continue;
        }
        if (!started) return false;
        if (cmd == "wait") {
            double seconds = -1;
            if (!(words >> seconds) || seconds < 0) return false;
            // Rounds up to whole frames, for each wait on its own: 0.0333 s is 0.999 frames and
            // becomes 1. The small subtraction keeps a product a hair above a whole number from
            // gaining a frame.
            frame += static_cast<int>(std::ceil(seconds * kFps - 1e-9));
        } else if (cmd == "down") {
            int id = 0;
            double x = 0;
            if (!(words >> id >> x) || held.count(id)) return false;
            held[id] = plan.size();
            // The hold is 0 until the matching up fills it in; an up in the same frame as its down
            // is refused.
            plan.push_back({frame, x >= 0.5 ? Finger::Jump : Finger::Stop, 0});
        } else if (cmd == "up") {
            int id = 0;
            if (!(words >> id) || !held.count(id)) return false;
            Press& p = plan[held[id]];
            p.hold = frame - p.at;
            held.erase(id);
            if (p.hold < 1) return false;
        } else {
            // What follows the last press (waiting for the victory, the state) plays no part.
            break;
        }
    }
    return started && held.empty() && !plan.empty();
}

bool AsksForRating(const std::string& key) {
    const size_t l = key.rfind('l');
    // Only a lone 6 after the last l counts: a key ending in l6 does, one ending in l16 does not.
    return l != std::string::npos && key.substr(l + 1) == "6";
}

std::string Script(const Plan& plan, const std::string& comment, double startDelay, bool ratingQuestion) {
    std::string s = "# " + comment + "\n";
    s += startDelay > 0 ? fmt::format("start {:.4f}\n", startDelay) : "start\n";
    int at = 0;
    for (const Event& e : Events(plan)) {
        if (e.frame > at) {
            // Cut, not rounded, to four places: playtest waits the whole frames that the time reaches.
            const long q = static_cast<long>(e.frame - at) * 1000 / 3;
            s += fmt::format("wait {}.{:04}\n", q / 10000, q % 10000);
            at = e.frame;
        }
        const int id = static_cast<int>(e.finger);
        s += e.down ? fmt::format("down {} {} 0.5\n", id, e.finger == Finger::Jump ? "0.8" : "0.2")
                    : fmt::format("up {}\n", id);
    }
    // The tail starts with `until` either way, a command at which ParseScript stops reading, so a
    // written script can be read back as a plan.
    if (ratingQuestion) s += "until text Rate Us\nwait 1.0000\ntap CloseButton\n";
    s += "until text Next\nwait 3.0000\nstate\n";
    return s;
}

}  // namespace levelcheck
