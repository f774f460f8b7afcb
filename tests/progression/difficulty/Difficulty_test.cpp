// The difficulty that follows the player: where an install starts, which way
// a result moves it, the bounds it stays in, and the settings that hold it.
#include "progression/difficulty/Difficulty.h"

#include <gtest/gtest.h>

#include "progression/ProgressionFixture.h"

using namespace platform;

class DifficultyTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        PlayerPrefs::UseMemoryOnly();
        Difficulty::ClearOverride();
    }
    void TearDown() override {
        Difficulty::ClearOverride();
        ProgressionFixture::TearDown();
    }
};

TEST_F(DifficultyTest, AFreshInstallIsAdaptiveAndGentle) {
    EXPECT_EQ(Difficulty::setting(), Difficulty::Setting::Adaptive);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kFirstLevel);
    EXPECT_LT(Difficulty::Level(), Difficulty::kNormal);
    // A player who loses its first match still has gentler levels to go to.
    Difficulty::Record(true, 8, 8);
    EXPECT_LT(Difficulty::Level(), Difficulty::kFirstLevel);
}

TEST_F(DifficultyTest, ALossOrALowPlaceEasesAndAWinHardens) {
    struct Case {
        bool eaten;
        int place, players, step;
    } cases[] = {
        {true, 3, 8, -2},                     // eaten, whatever the place
        {false, 1, 8, 2},                     // first
        {false, 4, 8, 1},                     // top half
        {false, 5, 8, -1},                    // bottom half
        {false, 8, 8, -1}, {false, 0, 0, 0},  // no ranking seen: nothing to go by
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(Difficulty::kLevelKey, 5);
        Difficulty::Record(c.eaten, c.place, c.players);
        EXPECT_EQ(Difficulty::Level(), 5 + c.step) << c.eaten << " " << c.place << "/" << c.players;
    }
}

TEST_F(DifficultyTest, ResultsInARowStopAtTheBounds) {
    for (int i = 0; i < 20; ++i) Difficulty::Record(false, 1, 8);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kHighest);
    for (int i = 0; i < 20; ++i) Difficulty::Record(true, 8, 8);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kLowest);
    // A stored level out of range (an older build, a hand edit) reads within bounds.
    PlayerPrefs::SetInt(Difficulty::kLevelKey, 99);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kHighest);
    PlayerPrefs::SetInt(Difficulty::kLevelKey, -7);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kLowest);
}

TEST_F(DifficultyTest, AFixedSettingHoldsItsLevelAndAdaptiveResumesWhereItWas) {
    PlayerPrefs::SetInt(Difficulty::kLevelKey, 7);
    Difficulty::setSetting(Difficulty::Setting::Easy);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kEasy);
    Difficulty::Record(false, 1, 8);
    Difficulty::setSetting(Difficulty::Setting::Hard);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kHard);
    Difficulty::setSetting(Difficulty::Setting::Adaptive);
    EXPECT_EQ(Difficulty::Level(), 7) << "a win on Easy did not move Adaptive";
    PlayerPrefs::SetInt(Difficulty::kSettingKey, 12);
    EXPECT_EQ(Difficulty::setting(), Difficulty::Setting::Adaptive) << "an unknown stored setting";
}

TEST_F(DifficultyTest, ARunsOverrideLeavesTheStoredSettingAlone) {
    Difficulty::setSetting(Difficulty::Setting::Hard);
    Difficulty::Setting s{};
    ASSERT_TRUE(Difficulty::Parse("normal", s));
    EXPECT_FALSE(Difficulty::Parse("Normal", s));
    Difficulty::OverrideSetting(Difficulty::Setting::Normal);
    EXPECT_EQ(Difficulty::Level(), Difficulty::kNormal);
    EXPECT_EQ(PlayerPrefs::GetInt(Difficulty::kSettingKey), static_cast<int>(Difficulty::Setting::Hard));
}
