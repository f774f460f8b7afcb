// The whole loop headless: `gobble --autoplay --from-start` goes through
// consent, splash and menu into the matches and back, pressing the real
// buttons, and says so in its scene lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/Programs.h"

namespace {
namespace fs = std::filesystem;

struct Output {
    std::vector<std::string> scenes;
    std::vector<double> sceneTimes;
    std::vector<nlohmann::json> matches;
    std::string output;
};

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
        dir_ = fs::temp_directory_path() / ("gobble-loop-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    Output Play(const std::string& data, std::vector<std::string> extra) {
        std::vector<std::string> args{
            programs::Gobble().string(), "--headless", "--autoplay", "--from-start", "--data-dir",
            (dir_ / data).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const fs::path out = dir_ / (data + ".txt");
        EXPECT_EQ(programs::Run(args, std::chrono::seconds(120), out), 0);
        Output run;
        run.output = programs::Slurp(out);
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;
            if (j.value("event", "") == "scene") {
                run.scenes.push_back(j.value("name", ""));
                run.sceneTimes.push_back(j.value("time", -1.0));
            }
            if (j.value("event", "") == "match_end") run.matches.push_back(j);
        }
        return run;
    }
    fs::path dir_;
};

TEST_F(LoopTest, AFirstStartGoesThroughEveryScreenAndASecondSkipsConsent) {
    const Output first = Play("d", {"--matches", "3", "--seed", "4"});
    EXPECT_EQ(first.scenes,
              (std::vector<std::string>{"consent", "splash", "main", "City", "City", "City", "main"}));
    ASSERT_EQ(first.matches.size(), 3u);
    for (const auto& m : first.matches) EXPECT_EQ(m["map"], "City");
    // The consent waited for its button; the splash for its bar.
    ASSERT_GE(first.sceneTimes.size(), 3u);
    EXPECT_GT(first.sceneTimes[1], 0.1);
    EXPECT_GT(first.sceneTimes[2] - first.sceneTimes[1], 2.8);

    const Output second = Play("d", {"--matches", "1", "--seed", "4"});
    ASSERT_GE(second.scenes.size(), 2u);
    EXPECT_EQ(second.scenes[0], "consent");
    EXPECT_EQ(second.scenes[1], "splash");
    EXPECT_LT(second.sceneTimes[1], 0.05) << "the answered consent screen hands over at once";
    EXPECT_EQ(second.matches.size(), 1u);
}

TEST_F(LoopTest, ModeAndMapArePickedInTheMenuAndTheSameSeedGivesTheSameBytes) {
    const std::vector<std::string> options{"--matches", "1",      "--seed", "5",
                                           "--mode",    "battle", "--map",  "Pirate"};
    const Output a = Play("a", options);
    ASSERT_EQ(a.matches.size(), 1u);
    EXPECT_EQ(a.matches[0]["mode"], "battle");
    EXPECT_EQ(a.matches[0]["map"], "Pirate");
    EXPECT_EQ(a.scenes.back(), "main");
    EXPECT_EQ(Play("b", options).output, a.output);
}

// A window asked for a number of matches ends after them as a headless run
// does, through the menus or straight into the map. A battle with no bots is
// won at "GO", so each run takes seconds of real time.
TEST_F(LoopTest, AWindowEndsWhenItsMatchesArePlayed) {
    if (!programs::OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    for (const bool fromStart : {false, true}) {
        const std::string data = fromStart ? "menus" : "map";
        std::vector<std::string> args{"xvfb-run",
                                      "-a",
                                      "-s",
                                      "-screen 0 800x600x24",
                                      programs::Gobble().string(),
                                      "--autoplay",
                                      "--mode",
                                      "battle",
                                      "--map",
                                      "Pirate",
                                      "--bots",
                                      "0",
                                      "--matches",
                                      "1",
                                      "--seed",
                                      "1",
                                      "--window",
                                      "800x600",
                                      "--data-dir",
                                      (dir_ / data).string()};
        if (fromStart) args.emplace_back("--from-start");
        const fs::path out = dir_ / (data + ".txt");
        ASSERT_EQ(programs::Run(args, std::chrono::seconds(90), out), 0) << data << " did not end by itself";
        const std::string text = programs::Slurp(out);
        std::size_t lines = 0;
        for (std::size_t at = text.find("\"match_end\""); at != std::string::npos;
             at = text.find("\"match_end\"", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << data;
    }
}
}  // namespace
