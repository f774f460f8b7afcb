// The game services end to end, headless from the first scene: the autopilot
// signs in from the menu, matches earn achievements, the menu posts the
// hero's leaderboard, the books hold it all, and a second run on the same
// data folder sends no unlock twice. Runs the gobble executable.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ScratchDir.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

fs::path Gobble() { return fs::read_symlink("/proc/self/exe").parent_path() / "gobble"; }

// Runs gobble with the arguments (no shell) and returns what it printed.
std::string RunGobble(std::vector<std::string> args, const fs::path& out) {
    args.insert(args.begin(), Gobble().string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // A run that never ends is a failure, not a hung suite.
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (spawned == 0 && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "gobble failed";
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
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
