/*
 * Plays the game from a script of one command a line: Run reads the lines, Command carries each
 * out, and commands that need time go through Step, which advances the clock by one frame, runs
 * the game undrawn and renders that frame's sound. The game takes up finger changes as frames
 * pass, so taps and drags mix input calls with steps. A fault counted during a step makes Step
 * fail and sets faulted_, which is not cleared here and ends the run. Texts on screen are looked
 * up afresh each time.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/character_database.h"
#include "core/world_database.h"
#include "engine/audio/audio_system.h"
#include "engine/core/device.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "level/hub/ingame_manager.h"
#include "level/hud/combo_counter.h"
#include "level/knight/player_script.h"
#include "level/run/checkpoints.h"
#include "level/run/script_button.h"

namespace playtest {
namespace {
constexpr double kWaitLimit = 120;    // seconds of game clock before an `until` or `tap` gives up
constexpr int kLoopbackRate = 48000;  // frames a second of the game's loopback sound device

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The rest of a line after its first word.
std::string Rest(const std::string& line) {
    size_t start = line.find_first_not_of(" \t");
    // On a blank line start is npos, and a search from there finds nothing, so the result is
    // empty. Applied twice to "until text Play now" the function gives "Play now", inner spaces
    // kept.
    size_t space = line.find_first_of(" \t", start);
    if (space == std::string::npos) return {};
    size_t text = line.find_first_not_of(" \t", space);
    if (text == std::string::npos) return {};
    std::string r = line.substr(text);
    while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.pop_back();
    return r;
}

bool Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole string must be a number: "12x" stops short of the end, "" leaves end on the
    // terminator at once and so needs its own test, and "nan", "inf" or an overflow to infinity
    // are refused.
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

}  // namespace

Driver::Driver(app::Game& game, engine::ManualClock& clock, int fps) : game_(game), clock_(clock), fps_(fps) {
    // Faults counted before the driver existed are not held against the script.
    faultsSeen_ = engine::FaultCount();
}

glm::vec2 Driver::Pixel(double fx, double fy) const {
    return {static_cast<float>(fx * game_.Width()), static_cast<float>(fy * game_.Height())};
}

bool Driver::Step() {
    clock_.Advance(1.0 / fps_);
    game_.Frame(false);
    if (engine::AudioSystem* audio = engine::AudioSystem::Current(); audio && audio->HasDevice()) {
        // As much sound as the frame's game time, the rounding carried on to the next frame.
        const int64_t due = std::llround(static_cast<double>(++frames_) * kLoopbackRate / fps_);
        // due counts from the first frame, so rounding does not build up: at 9 frames a second the
        // chunks are 5333, 5334 and 5333, exactly 16000 for three frames.
        const std::vector<float> chunk = audio->Render(static_cast<int>(due - rendered_));
        if (listening_) listening_->insert(listening_->end(), chunk.begin(), chunk.end());
        rendered_ = due;
    }
    if (engine::FaultCount() != faultsSeen_) {
        // Catching up with the count lets a later step succeed again, so faulted_ is what
        // remembers the fault for Run.
        faultsSeen_ = engine::FaultCount();
        faulted_ = true;
        return false;
    }
    return true;
}

bool Driver::RunFor(double seconds, std::string& error) {
    // Rounded up to whole frames: 0.05 s at 30 frames a second is 1.5 frames and runs 2. The small
    // subtraction keeps a product a hair above a whole number from costing an extra frame.
    const int frames = static_cast<int>(std::ceil(seconds * fps_ - 1e-9));
    for (int i = 0; i < frames; ++i)
        if (!Step()) {
            error = "a fault happened (see the log above)";
            return false;
        }
    return true;
}

bool Driver::Until(const std::function<bool()>& condition, const std::string& what, std::string& error) {
    // 3600 frames at 30 a second. The condition is tested before each step, so one that holds
    // already costs no time; frames that the condition itself runs are not counted.
    const int limit = static_cast<int>(kWaitLimit * fps_);
    for (int i = 0; i <= limit; ++i) {
        if (condition()) return true;
        if (!Step()) {
            error = "a fault happened (see the log above)";
            return false;
        }
    }
    error = "waited 120 s for " + what;
    return false;
}

bool Driver::FindTappable(const std::string& target, glm::vec2& where) {
    // A text that is the target itself before one that holds it ("Share" before "Share your fall!").
    const auto texts = VisibleTexts();
    // Two passes over one list: a partial match counts only when no hittable text equals the
    // target, and within a pass the first in the list wins.
    for (const bool exact : {true, false})
        for (auto& t : texts)
            if (t.hittable && (exact ? t.text == target : t.text.find(target) != std::string::npos)) {
                where = t.center;
                return true;
            }
    return ObjectTarget(target, where);
}

bool Driver::Tap(glm::vec2 pixel, std::string& error) {
    engine::Input::FingerDown(0, pixel);
    // The press needs a frame of its own before the lift, and the second step lets the game act on
    // the lift before the next command.
    if (!Step()) {
        error = "a fault happened (see the log above)";
        return false;
    }
    engine::Input::FingerUp(0);
    if (!Step()) {
        error = "a fault happened (see the log above)";
        return false;
    }
    return true;
}

bool Driver::Monkey(double seconds, std::string& error) {
    const int frames = static_cast<int>(seconds * fps_);
    // One finger at most is down: held is its id, or -1 for none, and holdLeft the frames until it
    // is lifted. The countdown starts on the frame after the press, as the two branches exclude
    // each other.
    int held = -1, holdLeft = 0;
    for (int i = 0; i < frames; ++i) {
        if (held < 0 && engine::Random::Range(0, 6) == 0) {
            held = engine::Random::Range(0, 3);
            holdLeft = engine::Random::Range(1, fps_ * 2);
            engine::Input::FingerDown(held, Pixel(engine::Random::Value(), engine::Random::Value()));
        } else if (held >= 0) {
            if (engine::Random::Range(0, 4) == 0)
                engine::Input::FingerMove(held, Pixel(engine::Random::Value(), engine::Random::Value()));
            if (--holdLeft <= 0) {
                engine::Input::FingerUp(held);
                held = -1;
            }
        }
        // Now and then the game is paused for one frame and resumed, whatever the finger is doing.
        // That frame comes on top of the frames asked for.
        if (engine::Random::Range(0, fps_ * 20) == 0) {
            game_.Engine().SetPaused(true);
            if (!Step()) break;
            game_.Engine().SetPaused(false);
        }
        if (!Step()) {
            error = "a fault happened (see the log above)";
            return false;
        }
    }
    if (held >= 0) engine::Input::FingerUp(held);
    return !faulted_;
}

bool Driver::Listen(double seconds, const std::string& path, std::string& error) {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    // Step renders sound only with a device, so without one the file would be empty. The comma
    // sets error and then yields false, a form used for failures from here on.
    if (!audio || !audio->HasDevice()) return error = "there is no sound device to listen to", false;
    const int frames = static_cast<int>(seconds * fps_);
    std::vector<float> mix;
    // listening_ points at a local vector, so it is cleared on both ways out of the loop;
    // otherwise a later Step would write to a vector that is gone.
    listening_ = &mix;
    for (int i = 0; i < frames; ++i)
        if (!Step()) {
            listening_ = nullptr;
            return error = "a fault happened (see the log above)", false;
        }
    listening_ = nullptr;
    constexpr int kRate = kLoopbackRate;
    std::ofstream out(path, std::ios::binary);
    if (!out) return error = "cannot write " + path, false;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(mix.size() * sizeof(float));
    out.write("RIFF", 4);
    // The size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header and
    // the samples. One second of sound is 48000 x 2 x 4 = 384000 bytes, giving 384036.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(3);  // IEEE floats
    u16(2);
    u32(kRate);
    u32(kRate * 2 * 4);
    u16(2 * 4);
    u16(32);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(mix.data()), bytes);
    if (!out.good()) return error = "cannot write " + path, false;
    return true;
}

bool Driver::SideView(double x0, double x1, const std::string& path, std::string& error) {
    using engine::render::Camera;
    Camera* cam = Camera::Main();
    if (!cam) return error = "there is no camera to take a side view with", false;
    // Whatever else draws to the screen stands aside for the picture: other cameras and the interface.
    std::vector<engine::Component*> aside;
    // Only what is enabled now is collected, so the end switches on again just what was switched
    // off here. A camera drawing to a texture does not touch the screen and is left alone.
    for (Camera* other : Camera::All())
        if (other != cam && other->Enabled() && !other->targetTexture) aside.push_back(other);
    for (auto* canvas : game_.Engine().world().FindAllOfType<engine::widgets::Canvas>())
        if (canvas->Enabled() && canvas->IsRoot()) aside.push_back(canvas);
    for (auto* c : aside) c->SetEnabled(false);
    engine::Transform& t = cam->transform();
    const glm::vec3 position = t.Position();
    const glm::quat rotation = t.Rotation();
    const auto projection = cam->projection;
    const float size = cam->orthographicSize, farClip = cam->farClip;
    // The track runs along +x about z = 0, 3 deep, and is seen from -z; the view is as wide as asked,
    // centred a little above the ground so that pits and the tops of towers both show, and reaches only
    // to just behind the track, so that the scenery behind hides nothing.
    const float half = static_cast<float>(x1 - x0) / 2;
    cam->projection = engine::render::Projection::Orthographic;
    // The size is half the view's height: a picture 60 long at 16:9 has half = 30 and a size of
    // 16.875.
    cam->orthographicSize = half / cam->Aspect();
    // From z = -30 this reaches z = 3, the depth of the track.
    cam->farClip = 33.0f;
    // With that size of 16.875 the camera sits at y = 10.5 and sees from -6.375 up to 27.375.
    t.SetPositionAndRotation({static_cast<float>(x0) + half, cam->orthographicSize * 0.8f - 3, -30},
                             glm::quat(1, 0, 0, 0));
    const bool ok = game_.Screenshot(path);
    // The camera and the rest are put back before ok is looked at, so a failed picture leaves them
    // as they were too.
    cam->projection = projection;
    cam->orthographicSize = size;
    cam->farClip = farClip;
    t.SetPositionAndRotation(position, rotation);
    for (auto* c : aside) c->SetEnabled(true);
    if (!ok) return error = "cannot take a picture to " + path, false;
    return true;
}

bool Driver::Command(const std::string& raw, std::string& error) {
    std::string line = raw.substr(0, raw.find('#'));
    auto w = Words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    double a = 0, b = 0, c = 0;
    if (cmd == "wait") {
        if (w.size() != 2 || !Number(w[1], a) || a < 0) return error = "wait takes SECONDS", false;
        return RunFor(a, error);
    }
    if (cmd == "until" && w.size() >= 3 && w[1] == "scene") {
        // Twice the rest, after "until" and after "scene", so that a name may hold spaces, which w
        // would split.
        std::string scene = Rest(Rest(line));
        return Until([&] { return game_.Engine().world().SceneByName(scene) != nullptr; }, "scene " + scene, error);
    }
    if (cmd == "until" && w.size() >= 3 && w[1] == "text") {
        std::string text = Rest(Rest(line));
        return Until(
            [&] {
                for (auto& t : VisibleTexts())
                    if (t.text.find(text) != std::string::npos) return true;
                return false;
            },
            "text \"" + text + "\"", error);
    }
    if (cmd == "until" && w.size() == 3 && w[1] == "x") {
        // In a level: until the knight has come as far as x, as a player acts on what he sees.
        if (!Number(w[2], a)) return error = "until x takes a number", false;
        return Until(
            [&] {
                // Looked up on every test, since there may be no knight yet or a load may have
                // replaced him.
                PlayerScript* knight = PlayerScript::Instance();
                return knight && knight->transform().Position().x >= a;
            },
            "the knight at x " + w[2], error);
    }
    if (cmd == "until") return error = "until takes 'scene NAME', 'text TEXT' or 'x NUMBER'", false;
    if (cmd == "tap") {
        std::string target = Rest(line);
        if (target.empty()) return error = "tap takes the TEXT of a label or the name of an object", false;
        glm::vec2 where{0};
        if (!Until([&] { return FindTappable(target, where); }, "\"" + target + "\" to be tappable", error))
            return false;
        return Tap(where, error);
    }
    if (cmd == "drag") {
        // A finger put down on one thing and lifted on another, moving between: a power-up into its slot.
        if (w.size() != 3) return error = "drag takes FROM TO (texts or object names)", false;
        glm::vec2 from{0}, to{0};
        if (!Until([&] { return FindTappable(w[1], from); }, "\"" + w[1] + "\" to be tappable", error)) return false;
        if (!FindTappable(w[2], to)) return error = "\"" + w[2] + "\" cannot be reached", false;
        engine::Input::FingerDown(0, from);
        for (int i = 1; i <= 8; ++i) {
            if (!Step()) return error = "a fault happened (see the log above)", false;
            // Eight moves a frame apart: i = 4 is half way, i = 8 the destination, and the step
            // after the loop shows the game the finger there before it lifts.
            engine::Input::FingerMove(0, from + (to - from) * (static_cast<float>(i) / 8));
        }
        if (!Step()) return error = "a fault happened (see the log above)", false;
        engine::Input::FingerUp(0);
        return Step() || (error = "a fault happened (see the log above)", false);
    }
    if (cmd == "down" || cmd == "move") {
        if (w.size() != 4 || !Number(w[1], a) || !Number(w[2], b) || !Number(w[3], c))
            return error = cmd + " takes ID X Y (X and Y in fractions of the screen)", false;
        // No step here: several down, move and up lines in a row reach the game in the same frame,
        // until a wait lets time pass.
        if (cmd == "down")
            engine::Input::FingerDown(static_cast<int>(a), Pixel(b, c));
        else
            engine::Input::FingerMove(static_cast<int>(a), Pixel(b, c));
        return true;
    }
    if (cmd == "up") {
        if (w.size() != 2 || !Number(w[1], a)) return error = "up takes ID", false;
        engine::Input::FingerUp(static_cast<int>(a));
        return true;
    }
    if (cmd == "suspend" || cmd == "resume") {
        // Fingers are released before the pause, so that none is still held when the game resumes.
        if (cmd == "suspend") engine::Input::ReleaseAll();
        game_.Engine().SetPaused(cmd == "suspend");
        return true;
    }
    if (cmd == "network") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return error = "network takes on or off", false;
        engine::Device::SetNetwork(w[1] == "on");
        return true;
    }
    if (cmd == "date") {
        std::tm tm{};
        if (w.size() != 2 || !strptime(w[1].c_str(), "%Y-%m-%dT%H:%M", &tm))
            return error = "date takes a local time like 2027-01-31T10:00", false;
        // Leaves it to mktime to decide whether summer time applies on that date.
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);  // the device's local time
        // Seconds to microseconds, widened first so that the product fits.
        engine::Device::SetDate(static_cast<int64_t>(t) * 1000000);
        return true;
    }
    if (cmd == "monkey") {
        if (w.size() != 2 || !Number(w[1], a) || a < 0) return error = "monkey takes SECONDS", false;
        return Monkey(a, error);
    }
    if (cmd == "shot") {
        if (w.size() != 2 || !w[1].ends_with(".png")) return error = "shot takes FILE.png", false;
        if (!game_.Screenshot(w[1])) return error = "cannot take a picture to " + w[1], false;
        return true;
    }
    if (cmd == "side" && w.size() == 2) {
        // The whole level, from before the spawn to beyond the finish gate, in pictures 60 long:
        // PREFIX1.png, PREFIX2.png...
        IngameManager* hub = IngameManager::Instance();
        engine::Object* finish = engine::World::Current().FindWithTag("WinGame");
        if (!hub || !hub->StartPos || !finish) return error = "side PREFIX takes a level's pictures", false;
        const float from = hub->StartPos->transform().Position().x - 10, to = finish->transform().Position().x + 12;
        int n = 0;
        // With from = -10 and to = 112 the pictures start at -10, 50 and 110; the last reaches
        // past the end.
        for (float x = from; x < to; x += 60)
            if (!SideView(x, x + 60, fmt::format("{}{}.png", w[1], ++n), error)) return false;
        return true;
    }
    if (cmd == "side") {
        if (w.size() != 4 || !Number(w[1], a) || !Number(w[2], b) || b <= a || !w[3].ends_with(".png"))
            return error = "side takes X0 X1 FILE.png (X1 beyond X0), or PREFIX for the whole level", false;
        return SideView(a, b, w[3], error);
    }
    if (cmd == "listen") {
        if (w.size() != 3 || !Number(w[1], a) || a < 0 || !w[2].ends_with(".wav"))
            return error = "listen takes SECONDS FILE.wav", false;
        return Listen(a, w[2], error);
    }
    if (cmd == "state") {
        std::cout << StateJson() << std::endl;
        return true;
    }
    if (cmd == "start") {
        // The run-start button of the level, once the ready sequence shows it, tapped like a finger would;
        // with SECONDS, that long after it shows, since the traps keep their rhythm meanwhile.
        double delay = 0;
        if (w.size() > 2 || (w.size() == 2 && (!Number(w[1], delay) || delay < 0)))
            return error = "start takes nothing, or the SECONDS to wait once the button shows", false;
        engine::Object* button = nullptr;
        // Besides answering, this refreshes button, which is why it comes before each use of it.
        const auto ready = [&] {
            IngameManager* hub = IngameManager::Instance();
            ScriptButton* flow = hub ? hub->ButtonManager.Get() : nullptr;
            button = flow ? flow->startRunButton.Get() : nullptr;
            return button && button->ActiveInHierarchy();
        };
        // A character's first run opens with his introduction, which holds the game until it is answered.
        const auto introduction = [&](glm::vec2& ok) {
            bool shown = false;
            for (auto& t : VisibleTexts()) shown = shown || t.text.rfind("This is the ", 0) == 0;
            return shown && FindTappable("OK", ok);
        };
        if (!Until(
                [&] {
                    glm::vec2 ok{0};
                    if (!ready() && introduction(ok)) {
                        std::string ignored;
                        // Tap runs two frames inside the condition. Its error can be ignored,
                        // because a fault also sets faulted_, and Run stops on that after the
                        // command.
                        Tap(ok, ignored);
                    }
                    return ready();
                },
                "the run-start button of a level", error))
            return false;
        if (delay > 0 && !RunFor(delay, error)) return false;
        if (!ready()) return error = "the run-start button went away while waiting", false;
        // The introduction's window may still be closing over it.
        glm::vec2 where{0};
        // ready() goes first: it renews button and keeps a null one from being asked for its name.
        if (!Until([&] { return ready() && FindTappable(button->Name(), where); },
                   "the run-start button to be tappable", error))
            return false;
        return Tap(where, error);
    }
    return error = "unknown command '" + cmd + "'", false;
}

std::string Driver::StateJson() {
    nlohmann::json j;
    j["scenes"] = nlohmann::json::array();
    for (engine::Scene* s : game_.Engine().world().LoadedScenes())
        if (s->BuildIndex() >= 0) j["scenes"].push_back(s->Name());
    j["texts"] = nlohmann::json::array();
    for (auto& t : VisibleTexts()) j["texts"].push_back(t.text);
    j["time_scale"] = engine::Time::TimeScale();
    if (PlayerScript* knight = PlayerScript::Instance()) {
        const glm::vec3 at = knight->transform().Position();
        j["knight"] = {{"x", at.x},
                       {"y", at.y},
                       {"grounded", knight->Grounded()},
                       {"lives", knight->currentLives},
                       {"dead", knight->IsDead()},
                       {"won", knight->WinGame()}};
        if (const CharacterAsset* c = CharacterDatabase::CurrentCharacter()) j["knight"]["character"] = c->Id();
        // The attempt as the victory judges it: the level's stars as saved, and the deaths of this attempt.
        IngameManager* hub = IngameManager::Instance();
        LevelAsset* level = WorldDatabase::CurrentLevel();
        // A missing combo counter or clock gives 0, while a missing hub, level or tracker drops
        // the whole run entry.
        if (hub && level && hub->CheckTracker)
            j["run"] = {{"stars", level->Stars()},
                        {"deaths", hub->CheckTracker->deaths},
                        {"stops", knight->StopCount},
                        {"combo", hub->ComboManager ? hub->ComboManager->highCombo : 0},
                        {"time", hub->Clock ? hub->Clock->PlayTime : 0.0f}};
    }
    return j.dump();
}

bool Driver::Run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number matches the script's own line.
        ++number;
        std::string error;
        if (!Command(line, error)) {
            std::cerr << name << ":" << number << ": " << error << "\n    " << line << std::endl;
            return false;
        }
        // A command can succeed although a step within it faulted, as when start taps the
        // introduction away, so the flag is tested as well.
        if (faulted_) {
            std::cerr << name << ":" << number << ": a fault happened (see the log above)\n    " << line << std::endl;
            return false;
        }
    }
    return true;
}

}  // namespace playtest
