// Brackenholt: the game.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/core/config.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Brackenholt"};
    app::Options options;
    app::AddOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is no error; anything else on the command line is.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    options.seedGiven = cli.count("--seed") > 0;
    if (!app::CheckOptions(options)) return 2;

    engine::SystemClock clock;
    app::Game game(options, clock, app::Game::Display::Window);
    if (!game.Start()) return 1;
    engine::Engine& engine = game.Engine();
    using Clock = std::chrono::steady_clock;
    // The start-up benchmark quits after so many frames.
    const int quitAfter = static_cast<int>(engine::Config::GetNumber("quit_after_frames"));
    for (int frame = 1; !engine.QuitRequested(); ++frame) {
        const auto start = Clock::now();
        game.Frame(true);
        if (frame == quitAfter) break;
        // Hold the target frame rate; a minimised game idles.
        const int fps = engine.Paused() ? 10 : std::max(engine.TargetFrameRate(), 1);
        const auto next = start + std::chrono::microseconds(1000000 / fps);
        std::this_thread::sleep_until(next);
    }
    game.Close();
    return 0;
}
