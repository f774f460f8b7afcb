/*
 * Feeds the catalogue parser broken JSON and checks that only the broken part is lost, with a log
 * line naming its place and problem. The log is shared by the whole process, so the fixture
 * empties it before each test and then searches what Parse or LoadDefault wrote. The last test
 * holds the shipped catalogue to the same log: one error line fails it.
 */
#include "progression/quests/QuestCatalog.h"

#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "support/ParamName.h"

using namespace platform;

namespace {
class QuestCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The errors provoked here are expected, so echoing is off during a test and back on in
        // TearDown.
        Log::SetEcho(false);
        Log::ClearRecent();
    }
    void TearDown() override { Log::SetEcho(true); }

    static bool Logged(std::string_view text) {
        for (const auto& line : Log::RecentLines())
            if (line.message.find(text) != std::string::npos) return true;
        return false;
    }
};

// Each bad row is left out with its place and problem in the log; the good
// row after it is still read.
struct BadRow {
    const char* row;
    // Just the beginning of the problem text; the test puts the row's place in front of it and
    // searches for the two together.
    const char* says;
};
inline void PrintTo(const BadRow& r, std::ostream* os) { *os << r.says; }

class BadQuestRowTest : public QuestCatalogTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadQuestRowTest, IsLeftOutAndTheRestStays) {
    // The bad row goes in first, so the log must name index 0, and the good row has to be read
    // after the failure. It then becomes entry 0 of the result, since a rejected row leaves no
    // gap.
    const std::string text = std::string(R"({"dailyQuests": [)") + GetParam().row +
                             R"(, {"type": "PlayGames", "needed": 2, "reward": 150}]})";
    QuestCatalog c;
    ASSERT_NO_THROW(c = QuestCatalog::Parse(text));
    ASSERT_EQ(c.dailyQuests.size(), 1u);
    EXPECT_EQ(c.dailyQuests[0]->questType, QuestType::PlayGames);
    EXPECT_EQ(c.dailyQuests[0]->needed, 2);
    EXPECT_TRUE(Logged(std::string("dailyQuests[0]: ") + GetParam().says));
}

// The two huge numbers guard against silent narrowing: 4294967296 is 2^32 and would become 0 in 32
// bits, while 18446744073709551615 is 2^64 - 1 and would turn into -1 as a signed value.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadQuestRowTest,
    ::testing::Values(
        BadRow{R"({"type": 3, "needed": 2, "reward": 1})", "type: expected a text"},
        BadRow{R"({"type": "PlayGamesWithHero", "hero": 7, "needed": 2, "reward": 1})",
               "hero: expected a text"},
        BadRow{R"({"type": "DestroyProps", "prop": [1], "needed": 2, "reward": 1})", "prop: expected a text"},
        BadRow{R"({"type": "Nope", "needed": 2, "reward": 1})", "type: unknown"},
        BadRow{R"({"type": "PlayGames", "needed": 2.5, "reward": 1})", "needed: expected a whole"},
        BadRow{R"({"type": "PlayGames", "needed": 0, "reward": 1})", "needed: must be from 1"},
        BadRow{R"({"type": "PlayGames", "needed": 2, "reward": -5})", "reward: must be from 0"},
        BadRow{R"({"type": "PlayGames", "needed": 4294967296, "reward": 1})", "needed: must be"},
        BadRow{R"({"type": "PlayGames", "needed": 18446744073709551615, "reward": 1})", "needed: must be"},
        BadRow{R"("PlayGames")", "expected an object"}),
    ReadableParamName());

TEST_F(QuestCatalogTest, ListsOfTheWrongShapeAreEmptyNotFatal) {
    QuestCatalog c;
    ASSERT_NO_THROW(c = QuestCatalog::Parse(R"({"firstDayQuests": 5, "dailyQuests": {"a": 1}})"));
    EXPECT_TRUE(c.firstDayQuests.empty());
    EXPECT_TRUE(c.dailyQuests.empty());
    EXPECT_TRUE(Logged("firstDayQuests: expected a list"));
    // Empty text, a list at the top level, a broken word and a document cut off in the middle:
    // none of them may throw.
    for (const char* text : {"", "[]", "nul", "{\"dailyQuests\": ["})
        EXPECT_NO_THROW(QuestCatalog::Parse(text)) << text;
}

TEST_F(QuestCatalogTest, TheShippedCatalogueReadsWhole) {
    const QuestCatalog c = QuestCatalog::LoadDefault();
    EXPECT_FALSE(c.firstDayQuests.empty());
    EXPECT_FALSE(c.dailyQuests.empty());
    // Rejected rows are reported in the log and not by a failure, so lists that merely hold
    // something would not prove that each row was read.
    for (const auto& line : Log::RecentLines()) EXPECT_NE(line.level, Log::Level::Error) << line.message;
}
}  // namespace
