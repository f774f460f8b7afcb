// `--clock-offset`: the whole program reads a wall clock moved by that many
// seconds, so timed behaviour can be tried as a player would meet it on a
// later day.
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

// Runs the real executable as a separate process for each step. Nothing but the data folder
// carries over from one run to the next, and each test has its own.
class ClockOffset : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(programs::Gobble())) GTEST_SKIP() << "build the gobble executable first";
    }
    int Gobble(std::vector<std::string> args, const fs::path& out = {}) {
        args.insert(args.begin(), programs::Gobble().string());
        return programs::Run(args, std::chrono::seconds(60), out);
    }
    // A short visit to the menu, which sets the day's quests.
    void VisitMenu(const std::string& offset) {
        // ASSERT leaves this helper only, not the test that called it; the failure is recorded and
        // the test goes on.
        ASSERT_EQ(Gobble({"--headless", "--idle", "--scene", "main", "--seconds", "2", "--data-dir", data(),
                          "--clock-offset=" + offset}),
                  0);
    }
    nlohmann::json Quests(const std::string& offset) {
        const fs::path out = dir / "progress.json";
        EXPECT_EQ(Gobble({"--print-progress", "--data-dir", data(), "--clock-offset=" + offset}, out), 0);
        return nlohmann::json::parse(programs::Slurp(out), nullptr, false)["dailyQuests"];
    }
    std::string data() const { return (dir / "data").string(); }
    ScratchDir dir;
};

TEST_F(ClockOffset, TheQuestsOfTheNextDayComeWithTheClockADayOn) {
    VisitMenu("0");
    nlohmann::json today = Quests("0");
    ASSERT_TRUE(today.is_object());
    EXPECT_EQ(today["dayOfPlay"], 0);
    EXPECT_EQ(today["upToDate"], true);

    // 86400 seconds is 24 hours. Printing with the clock moved on reports the stored quests as out
    // of date but does not renew them; the menu visit below does that, in the same data folder.
    nlohmann::json tomorrow = Quests("86400");
    EXPECT_EQ(tomorrow["dayOfPlay"], 1);
    EXPECT_EQ(tomorrow["upToDate"], false) << "a start tomorrow replaces today's quests";

    VisitMenu("86400");
    tomorrow = Quests("86400");
    EXPECT_EQ(tomorrow["dayOfPlay"], 1);
    EXPECT_EQ(tomorrow["upToDate"], true);
    EXPECT_NE(tomorrow["setOnDayOfMonth"], today["setOnDayOfMonth"]);
    EXPECT_NE(tomorrow["quests"], today["quests"]) << "the second day's quests";
}

TEST_F(ClockOffset, AnOffsetMustBeAWholeNumberOfSeconds) {
    // A word, a fraction, and a whole number that is too large: 99999999999999999 would fit in 64
    // bits, so it is refused for its size and not its form. Exit code 2 is the one for a bad
    // command line.
    for (const char* bad : {"--clock-offset=soon", "--clock-offset=1.5", "--clock-offset=99999999999999999"})
        EXPECT_EQ(Gobble({"--print-progress", "--data-dir", data(), bad}), 2) << bad;
}
}  // namespace
