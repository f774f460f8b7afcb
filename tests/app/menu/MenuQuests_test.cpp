// The daily quests as the menu lays them out: the claim buttons of the real
// dialog, pressed by their paths.
#include <gtest/gtest.h>

#include "app/menu/MenuFixture.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

namespace {
constexpr const char* kRow0 = "Dialogs/QuestsDialog/Row0";

TEST_F(MenuFixture, AClaimCreditsTheRewardOnceAndMarksTheQuestDone) {
    OpenMenu(6);
    for (int i = 0; i < 2; ++i) GamePlayDataCollector::AddPlayedGameCounter(DinoType::Drinker, 0, 0);
    ASSERT_TRUE(Press("Main/QuestsButton", 2));
    ASSERT_EQ(TextAt(std::string(kRow0) + "/Reward/Amount"), "150");
    EXPECT_FALSE(Shown(std::string(kRow0) + "/Done"));

    ASSERT_TRUE(Press(std::string(kRow0) + "/Claim", 2));
    EXPECT_EQ(Points(), 6 + 150);
    EXPECT_TRUE(Shown("Dialogs/QuestsDialog/ClaimWindow"));
    EXPECT_EQ(TextAt("Dialogs/QuestsDialog/ClaimWindow/RewardBox"), "150");
    EXPECT_FALSE(Shown(std::string(kRow0) + "/Claim"));
    EXPECT_TRUE(Shown(std::string(kRow0) + "/Done"));
    EXPECT_FALSE(Shown("Dialogs/QuestsDialog/Row1/Done"));  // open quests carry no mark

    ASSERT_TRUE(Press("Dialogs/QuestsDialog/ClaimWindow/Ok", 2));
    EXPECT_FALSE(Shown("Dialogs/QuestsDialog/ClaimWindow"));
    EXPECT_EQ(Points(), 6 + 150);
}
}  // namespace
