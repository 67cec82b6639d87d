#pragma once
// The game put together: content, settings, the engine and its systems, the first scene.
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/engine.h"

namespace app {

class Game {
public:
    enum class Display { Window, Offscreen };

    Game(Options options, engine::Clock& clock, Display display);
    ~Game();

    /// Sets everything up and queues the first scene. False, with one message, when it cannot start.
    bool Start();
    void Frame(bool draw = true);
    /// Closing: pause, unload the scenes, then save.
    void Close();

    engine::Engine& Engine() { return *engine_; }
    const Options& GetOptions() const { return options_; }
    int Width() const;
    int Height() const;
    /// Draws a frame and writes it as a PNG. False when there is no picture to take.
    bool Screenshot(const std::string& path);

private:
    /// Makes the level of that scene key the current one, with its character when the save chose none.
    static void ChooseLevel(const std::string& key);

    struct Impl;
    Options options_;
    engine::Clock& clock_;
    Display display_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Impl> impl_;
    bool closed_ = false;
};

/// The content folder: the one named by BRACKENHOLT_CONTENT, or the nearest "content" folder holding
/// build.yaml above the program. Empty when there is none.
std::string FindContent();

}  // namespace app
