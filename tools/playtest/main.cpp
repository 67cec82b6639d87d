// playtest: runs the real game on a virtual clock, as fast as it can, from a script.
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
    CLI::App cli{"playtest: plays a script against the game"};
    app::Options options;
    app::AddOptions(cli, options);
    std::string script;
    int fps = 30;
    cli.add_option("--fps", fps, "Frames per second of the virtual clock")->check(CLI::Range(1, 240));
    cli.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    options.seedGiven = true;  // a replay is repeatable: the seed is 0 unless given
    if (!app::CheckOptions(options)) return 2;

    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "cannot read the script " << script << std::endl;
            return 2;
        }
        in = &file;
    }
    engine::ManualClock clock;
    app::Game game(options, clock, app::Game::Display::Offscreen);
    if (!game.Start()) return 1;
    playtest::Driver driver(game, clock, fps);
    const bool ok = driver.Run(*in, script == "-" ? "(stdin)" : script);
    game.Close();
    return ok ? 0 : 1;
}
