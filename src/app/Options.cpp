#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/system/Application.h"

using namespace platform;

namespace {
// Numbers are read by hand: CLI11 wraps "-1" into an unsigned seed, lets "nan"
// through as a duration and states its bounds as 300-digit doubles. A value is
// taken whole or refused, with the range said the way a player would say it.
template <typename T>
std::string CheckNumber(const std::string& text, T lowest, T highest, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    bool ok = ec == std::errc() && stop == end && !text.empty();
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    ok = ok && value >= lowest && value <= highest;
    if (ok) {
        out = value;
        return {};
    }
    if constexpr (std::is_floating_point_v<T>) return "must be a number of seconds greater than 0";
    return "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

template <typename T>
CLI::Validator NumberIn(T lowest, T highest) {
    return CLI::Validator(
        [=](std::string& text) {
            T ignored{};
            return CheckNumber(text, lowest, highest, ignored);
        },
        "");
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    constexpr int kIntMax = std::numeric_limits<int>::max();
    std::string seed, matches, seconds, bots, frames, fpsLimit, clockOffset;
    bool fullscreen = false, vsync = true;
    CLI::App app{"Gobble Arena: eat, grow, lead the ranking.", "gobble"};
    app.add_flag("--headless", o.headless,
                 "run without a window, at fixed 1/60 s frames, as fast as possible");
    app.add_option("--seed", seed, "seed of the game's random generator (same seed, same run)")
        ->check(NumberIn<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--data-dir", o.dataDir,
                   "folder for the preference store (default ~/.local/share/gobble-arena)");
    app.add_option("--log-dir", o.logDir,
                   "folder for log.txt (default: the --data-dir if given, else ~/.local/state/gobble-arena)");
    app.add_option("--scene", o.scene, "scene to start in (City, SciFi, Pirate, Town, main, ...)");
    app.add_option("--mode", o.mode, "match mode to play")->check(CLI::IsMember({"normal", "battle"}));
    app.add_option("--map", o.map, "map to play")->check(CLI::IsMember({"City", "SciFi", "Pirate", "Town"}));
    app.add_option("--matches", matches,
                   "exit after this many matches have ended (a window: once their screens are left)")
        ->check(NumberIn(1, kIntMax));
    app.add_option("--seconds", seconds, "headless: exit after this many seconds of simulated real time")
        ->check(NumberIn(std::numeric_limits<double>::min(), std::numeric_limits<double>::max()));
    app.add_flag("--verbose", o.verbose, "log the match's moments to stderr");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "let the autopilot steer the player");
    app.add_flag("--idle", o.idle, "play matches with no input at all (the player never moves)")
        ->excludes(autoplay);
    app.add_flag("--balance", o.balance, "after every match_end line, print the match's balance figures");
    app.add_option("--difficulty", o.difficulty,
                   "difficulty of this run's matches (default: the stored setting)")
        ->check(CLI::IsMember({"easy", "normal", "hard", "adaptive"}));
    app.add_option("--pilot", o.pilot, "with --autoplay: who plays (skilled, newcomer or wander)")
        ->check(CLI::IsMember({"skilled", "newcomer", "wander"}));
    app.add_option("--bots", bots, "number of bots at the start of a match")->check(NumberIn(0, kIntMax));
    app.add_flag("--print-progress", o.printProgress, "print the saved progress as JSON and exit");
    app.add_option("--screenshot", o.screenshot, "render, write a PNG of the last frame, exit");
    app.add_option("--frames", frames, "frames to render before the screenshot")->check(NumberIn(1, kIntMax));
    app.add_option("--window", o.window, "window size, WxH");
    app.add_flag("--stats", o.stats, "show the frame statistics overlay (F3 toggles it)");
    auto* fullscreenFlag = app.add_flag("--fullscreen,!--windowed", fullscreen,
                                        "window: fill the screen, or not, this run (default: the setting)");
    auto* vsyncFlag = app.add_flag("--vsync,!--no-vsync", vsync,
                                   "window: wait for the display's refresh (default: the setting)");
    app.add_option("--fps-limit", fpsLimit,
                   "window: at most this many frames a second, 0 for no cap (default: the display's rate, "
                   "60 without vsync)")
        ->check(NumberIn(0, 1000));
    app.add_flag("--from-start", o.fromStart,
                 "with --autoplay: start at the first scene and go through consent, splash and menu");
    app.add_option("--input-script", o.inputScript, "play the input steps of this file (a recording too)");
    app.add_option("--record", o.record,
                   "window: write what you do, with the seed and options, to this file");
    app.add_option("--config-url", o.configUrl, "remote configuration document (empty: none)");
    app.add_option("--collector-url", o.collectorUrl, "analytics collector (empty: queue only)");
    // About 290 000 years either way: past the calendar's ends every reading clamps anyway.
    constexpr std::int64_t kOffsetMax = 9'000'000'000'000;
    app.add_option("--clock-offset", clockOffset,
                   "run as if the wall clock read this many seconds later (negative: earlier)")
        ->check(NumberIn(-kOffsetMax, kOffsetMax));
    app.add_option("--catalogue-url", o.catalogueUrl,
                   "address of the cross-promotion catalogue (games.json)");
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
    // Every text below has passed its check; these only convert.
    o.seedGiven = !seed.empty();
    if (o.seedGiven) CheckNumber(seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), o.seed);
    if (!matches.empty()) CheckNumber(matches, 1, kIntMax, o.matches);
    o.matchesGiven = !matches.empty();
    if (!seconds.empty()) {
        double s = 0;
        CheckNumber(seconds, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), s);
        o.seconds = s;
    }
    if (!bots.empty()) {
        int b = 0;
        CheckNumber(bots, 0, kIntMax, b);
        o.bots = b;
    }
    if (!frames.empty()) CheckNumber(frames, 1, kIntMax, o.frames);
    if (!fpsLimit.empty()) CheckNumber(fpsLimit, 0, 1000, o.fpsLimit);
    if (fullscreenFlag->count() > 0) o.fullscreen = fullscreen;
    if (vsyncFlag->count() > 0) o.vsync = vsync;
    if (!clockOffset.empty()) CheckNumber(clockOffset, -kOffsetMax, kOffsetMax, o.clockOffset);
    return o;
}
