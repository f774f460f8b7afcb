// The difficulty in the match: Normal plays the tables as they stand, the
// levels between the ends stay within their bounds, and a run is the same
// from the same seed and the same stored difficulty.
#include "app/content/MatchDifficulty.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/ScratchDir.h"
#include "progression/difficulty/Difficulty.h"
#include "support/GobbleProcess.h"

namespace fs = std::filesystem;

TEST(MatchDifficultyTest, NormalIsTheTablesAndEveryLevelStaysWithinTheEnds) {
    const ClassicTables tables;
    const MatchDifficulty normal = MatchDifficulty::For(Difficulty::kNormal, tables);
    EXPECT_EQ(normal.botSpeed, 1.0f);
    EXPECT_EQ(normal.classicBots, tables.enemyCount);
    EXPECT_EQ(normal.battleBots, tables.battleEnemyCount);
    EXPECT_EQ(normal.godModeTime, 40.0f);
    EXPECT_EQ(normal.respawnPeriod, tables.createEnemyAgainCD);
    EXPECT_EQ(normal.battleWiderView, 0.0f);
    // A fresh install plays what it always did; the levels below are gentler still.
    const MatchDifficulty first = MatchDifficulty::For(Difficulty::kFirstLevel, tables);
    EXPECT_EQ(first.botSpeed, 0.85f);
    EXPECT_EQ(first.classicBots, tables.enemyCount - 2);
    EXPECT_EQ(first.battleBots, tables.battleEnemyCount - 3);
    EXPECT_EQ(first.godModeTime, 120.0f);
    // A fresh install's battle sees further than Normal's.
    EXPECT_GT(first.battleWiderView, 0.0f);
    const MatchDifficulty softest = MatchDifficulty::For(Difficulty::kLowest, tables);
    EXPECT_LT(softest.botSpeed, first.botSpeed);
    EXPECT_LT(softest.classicBots, first.classicBots);
    EXPECT_GT(softest.godModeTime, first.godModeTime);
    MatchDifficulty last = MatchDifficulty::For(Difficulty::kLowest - 3, tables);
    for (int level = Difficulty::kLowest; level <= Difficulty::kHighest + 3; ++level) {
        const MatchDifficulty d = MatchDifficulty::For(level, tables);
        EXPECT_GE(d.botSpeed, last.botSpeed) << level;
        EXPECT_GE(d.classicBots, last.classicBots) << level;
        EXPECT_LE(d.godModeTime, last.godModeTime) << level;
        EXPECT_LE(d.respawnPeriod, last.respawnPeriod) << level;
        EXPECT_LE(d.battleWiderView, last.battleWiderView) << level;
        EXPECT_GE(d.botSpeed, MatchDifficulty::kSoftestBotSpeed);
        EXPECT_LE(d.botSpeed, 1.15f);
        EXPECT_GE(d.classicBots, tables.enemyCount - 4);
        EXPECT_LE(d.classicBots, tables.enemyCount + 1);
        EXPECT_GE(d.battleBots, tables.battleEnemyCount - 4);
        EXPECT_LE(d.battleBots, tables.battleEnemyCount + 1);
        EXPECT_GE(d.godModeTime, 30.0f);
        EXPECT_LE(d.godModeTime, MatchDifficulty::kSoftestGrace);
        EXPECT_GE(d.battleWiderView, 0.0f);
        EXPECT_LE(d.battleWiderView, MatchDifficulty::kFirstWiderView);
        last = d;
    }
}

namespace {
std::string Lines(const std::string& out, const char* event) {
    std::istringstream in(out);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find(std::string("\"event\":\"") + event + "\"") != std::string::npos) kept += line + "\n";
    return kept;
}
}  // namespace

TEST(MatchDifficultyTest, TheSameSeedAndStoredDifficultyPlayTheSameMatch) {
    if (!fs::exists(GobbleProcess::Executable())) GTEST_SKIP() << "build the gobble executable first";
    ScratchDir scratch;
    auto play = [&](const fs::path& data, const char* seed) {
        GobbleProcess game({"--headless", "--autoplay", "--map", "City", "--seed", seed, "--matches", "1",
                            "--seconds", "600", "--data-dir", data.string()},
                           scratch.path());
        EXPECT_EQ(game.Wait(std::chrono::seconds(120)), 0) << game.Err();
        return Lines(game.Out(), "match_end");
    };
    // A first match moves the stored difficulty away from a fresh install's.
    const std::string first = play(scratch / "a", "1");  // a win: it rises
    ASSERT_FALSE(first.empty());
    fs::copy(scratch / "a", scratch / "b", fs::copy_options::recursive);
    const std::string a = play(scratch / "a", "9");
    const std::string b = play(scratch / "b", "9");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const auto before = nlohmann::json::parse(first.substr(0, first.find('\n')));
    const auto after = nlohmann::json::parse(a.substr(0, a.find('\n')));
    EXPECT_EQ(before.at("difficulty"), Difficulty::kFirstLevel);
    EXPECT_NE(after.at("difficulty"), before.at("difficulty")) << "the first match's result moved it";
}
