// The game services end to end, headless from the first scene: the autopilot
// signs in from the menu, matches earn achievements, the menu posts the
// hero's leaderboard, the books hold it all, and a second run on the same
// data folder sends no unlock twice. Runs the gobble executable.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/system/ScratchDir.h"
#include "support/Programs.h"

namespace {
namespace fs = std::filesystem;
using programs::Gobble;

// Runs gobble with the arguments and returns what it printed.
std::string RunGobble(std::vector<std::string> args, const fs::path& out) {
    args.insert(args.begin(), Gobble().string());
    EXPECT_EQ(programs::Run(args, std::chrono::seconds(120), out), 0) << "gobble failed or hung";
    return programs::Slurp(out);
}

TEST(HeadlessGameServicesTest, MatchesUnlockOnceAndTheBooksSayIt) {
    if (!fs::exists(Gobble())) GTEST_SKIP() << "build the gobble executable first";
    ScratchDir dir, again;
    const std::vector<std::string> run{"--headless", "--autoplay", "--from-start", "--matches", "3",
                                       "--seed",     "3"};
    auto with = [&](const ScratchDir& d) {
        auto args = run;
        args.insert(args.end(), {"--data-dir", d.path().string()});
        return args;
    };
    const std::string first = RunGobble(with(dir), dir / "first.txt");
    EXPECT_EQ(RunGobble(with(again), again / "first.txt"), first) << "same seed, same bytes";
    RunGobble(with(dir), dir / "second.txt");

    const auto progress = nlohmann::json::parse(
        RunGobble({"--print-progress", "--data-dir", dir.path().string()}, dir / "progress.json"), nullptr,
        false);
    ASSERT_TRUE(progress.is_object());
    const auto& services = progress["gameServices"];
    EXPECT_EQ(services["signedInAs"], "Player");
    ASSERT_FALSE(services["achievements"].empty()) << "six matches (two runs of three) earn something";
    for (const auto& a : services["achievements"]) EXPECT_EQ(a["unlockReports"], 1) << a["id"];
    EXPECT_EQ(services["achievementsUnlocked"], services["achievements"].size());
    // Each run ends in the menu, which posts the hero's matches.
    ASSERT_EQ(services["leaderboards"].size(), 1u);
    EXPECT_EQ(services["leaderboards"][0]["hero"], progress["selectedHero"]);
    EXPECT_EQ(services["leaderboards"][0]["scores"], nlohmann::json::array({3, 6}));
}
}  // namespace
