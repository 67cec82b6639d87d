#pragma once
// The level checker's search: the real game in one process, forked at each decision, so that every
// branch goes on from the very frame where it parted from the others.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "driver/driver.h"
#include "engine/time/time.h"

namespace levelcheck {

constexpr int kFps = 30;  ///< the virtual clock of playtest, so a found run replays frame for frame

enum class Finger : int { Jump = 1, Stop = 2 };

/// A finger put down on one half of the screen and lifted `hold` frames later.
struct Press {
    int at = 0;  ///< frames after the run-start tap
    Finger finger = Finger::Jump;
    int hold = 1;
    int Up() const { return at + hold; }
    bool operator==(const Press&) const = default;
};
using Plan = std::vector<Press>;

/// One press or release of a plan: the unit that the fair test moves by a few frames.
struct Event {
    int frame = 0;
    Finger finger = Finger::Jump;
    bool down = true;
};
std::vector<Event> Events(const Plan& plan);

/// How a run (or the piece of it that was played) ended.
enum class End : int { Running, Won, Hit, Coin, Slow, Stops, Stuck, Timeout, Fault };
const char* EndName(End e);

struct Outcome {
    End end = End::Running;
    int frame = 0;  ///< frames after the run-start tap
    /// Where the trouble began: for a knight stuck against a wall, the frame he last came forward; else
    /// `frame`. The presses that might mend it are sought before this.
    int trouble = 0;
    float x = 0;
    int stars = 0;
    float time = 0;  ///< the level clock at the finish
    int stops = 0;
    int combo = 0;
    int deaths = 0;
    float coinX = 0, coinY = 0;  ///< for End::Coin: where the coin passed by hangs
};

/// The three challenges as limits on a run: what it may not exceed, or must reach. -1: no such limit.
struct Goals {
    int time = -1, stops = -1, combo = -1;
};

/// What the search looks for, and what counts against a run.
struct Rules {
    Goals goals;  ///< the run must earn every star
    bool stars = true;
    int slack = 1;         ///< frames by which each press and release may come early or late
    int budget = 40000;    ///< probes before the search gives up
    double seconds = 600;  ///< and the time
    int parallel = 1;      ///< probes played side by side
};

/// The game of one level on a virtual clock, in this process.
class LevelGame {
public:
    /// `character` -1 lets the level choose; `delay` is how long after the run-start button shows it is
    /// tapped. The level is loaded and the run started when this returns true.
    bool Open(const std::string& key, const std::string& dataDir, int character);
    /// Plays to the moment where the run starts: the button tapped `delay` s after it shows.
    bool StartRun(double delay);
    bool Command(const std::string& line);
    bool Step();
    app::Game& Game() { return *game_; }
    void Close();

private:
    engine::ManualClock clock_;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<playtest::Driver> driver_;
};

/// A run in progress: the frame count since the run started, the presses to make, and what to watch.
class Runner {
public:
    Runner(LevelGame& game, Rules rules);
    /// Starts counting frames here: the run has just started (or restarted at a checkpoint).
    void Begin();

    int Frame() const { return frame_; }
    Plan plan;
    /// Plays one frame: the events of this frame, then the game's frame; returns the outcome so far.
    Outcome Step();
    /// Plays until the run ends or `frame` is reached.
    Outcome RunTo(int frame);
    /// Plays to the end of the run.
    Outcome RunOut();
    /// Plays until the knight is safely past `x` (and on the ground), or the run ends.
    Outcome RunPast(float x, int minFrame, int maxFrame);
    /// Lifts every finger that the plan holds now, and forgets the rest of the plan.
    void ReleaseAll();
    float FinishX() const { return finishX_; }
    LevelGame& Game() { return game_; }
    Rules rules;  ///< what counts against the run as it goes

private:
    Outcome Now(End end) const;
    void Apply(const Event& e);

    LevelGame& game_;
    int frame_ = 0;
    float finishX_ = 0;
    float bestX_ = -1e9f;
    int bestFrame_ = 0;
    int stillFrames_ = 0;  ///< frames since he last came forward, not counting those he was held back
    std::vector<std::pair<float, void*>> coins_;  // x and the pickup (engine::Object*, kept by the level)
};

/// Runs `work` in a forked copy of this process and hands back what it wrote.
std::string InChild(const std::function<std::string()>& work);
/// The same, without waiting: Collect hands back what it wrote once it ends.
struct Child {
    int pid = -1, fd = -1;
};
Child Spawn(const std::function<std::string()>& work);
std::string Collect(Child child);
std::string Pack(const Outcome& o);
Outcome UnpackOutcome(const std::string& s);

struct Found {
    bool ok = false;
    Plan plan;
    Outcome end;
    int probes = 0;
    std::string why;  ///< when not found: how far the best attempt came and what stopped it
};

/// A press that the search tries, and where: `reach` frames at most before the trouble it is to mend.
/// With `secondHold`, a double jump: a second press `gap` frames after the first is let go.
struct Kind {
    Finger finger = Finger::Jump;
    int hold = 1;
    int reach = 0;
    int gap = 0, secondHold = 0;
    /// Its presses made at frame `at`, the first held `holdChange` frames longer.
    Plan At(int at, int holdChange) const;
};
/// What the search tries, in order, where each press and release must have `slack` frames of room.
std::vector<Kind> Kinds(int slack, bool doubleJump);

/// Searches from where the runner stands (a run just begun) for presses that win under the rules.
Found Search(Runner& runner, const Rules& rules);

/// Counts the probes of every process of the search (shared memory, set up once per search).
void ResetProbeCount();
int ProbeCount();

/// The presses of a playtest script of that form (start, then waits, downs and ups); false for any
/// other command before its last press.
bool ParseScript(const std::string& text, Plan& plan, double& startDelay);

/// The run as a playtest script.
/// `ratingQuestion`: the win is a level 6 on a new save, where the game asks for a rating first; the
/// script closes the question before it waits for the victory screen's Next.
std::string Script(const Plan& plan, const std::string& comment, double startDelay, bool ratingQuestion = false);
/// Whether a first win of the level on a new save asks for a rating: the sixth level of a chapter does.
bool AsksForRating(const std::string& key);

}  // namespace levelcheck
