#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "platform/system/Application.h"

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App app{"Gobble Arena: eat, grow, lead the ranking.", "gobble"};
    app.add_flag("--headless", o.headless,
                 "run without a window, at fixed 1/60 s frames, as fast as possible");
    app.add_option("--seed", o.seed, "seed of the game's random generator (same seed, same run)");
    app.add_option("--data-dir", o.dataDir,
                   "folder for the preference store (default ~/.local/share/gobble-arena)");
    app.add_option("--log-dir", o.logDir,
                   "folder for log.txt (default: the --data-dir if given, else ~/.local/state/gobble-arena)");
    app.add_option("--scene", o.scene, "scene to start in (City, SciFi, Pirate, Town, main, ...)");
    app.add_option("--mode", o.mode, "match mode to play")->check(CLI::IsMember({"normal", "battle"}));
    app.add_option("--map", o.map, "map to play")->check(CLI::IsMember({"City", "SciFi", "Pirate", "Town"}));
    app.add_option("--matches", o.matches, "headless: exit after this many matches have ended")
        ->check(CLI::PositiveNumber);
    app.add_option("--seconds", o.seconds, "headless: exit after this many seconds of simulated real time")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", o.verbose, "log the match's moments to stderr");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "let the autopilot steer the player");
    app.add_flag("--idle", o.idle, "play matches with no input at all (the player never moves)")
        ->excludes(autoplay);
    app.add_flag("--balance", o.balance, "after every match_end line, print the match's balance figures");
    app.add_option("--bots", o.bots, "number of bots at the start of a match")->check(CLI::NonNegativeNumber);
    app.add_flag("--print-progress", o.printProgress, "print the saved progress as JSON and exit");
    app.add_option("--screenshot", o.screenshot, "render, write a PNG of the last frame, exit");
    app.add_option("--frames", o.frames, "frames to render before the screenshot")
        ->check(CLI::PositiveNumber);
    app.add_option("--window", o.window, "window size, WxH");
    app.add_flag("--stats", o.stats, "show the frame statistics overlay (F3 toggles it)");
    app.add_flag("--from-start", o.fromStart,
                 "with --autoplay: start at the first scene and go through consent, splash and menu");
    app.add_option("--input-script", o.inputScript, "play the input steps of this file (a recording too)");
    app.add_option("--record", o.record,
                   "window: write what you do, with the seed and options, to this file");
    app.add_option("--config-url", o.configUrl, "remote configuration document (empty: none)");
    app.add_option("--collector-url", o.collectorUrl, "analytics collector (empty: queue only)");
    app.add_option("--catalogue-url", o.catalogueUrl, "address of the cross-promotion catalogue (games.json)");
    app.set_version_flag("--version",
                         std::string(Application::productName) + " " + std::string(Application::version));
    app.footer(
        "Exit codes:\n"
        "  0  the run ended normally (or --help, --version)\n"
        "  1  the game could not run: no display for a window, a screenshot that failed\n"
        "  2  a bad command line: an unknown option, value or scene");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        if (auto nl = what.find('\n'); nl != std::string::npos) what.resize(nl);
        std::cerr << "gobble: " << what << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    o.seedGiven = app.count("--seed") > 0;
    return o;
}
