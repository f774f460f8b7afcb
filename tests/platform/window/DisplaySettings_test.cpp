/*
 * Follows display choices through the preference store and back. The setters change the current
 * settings and store them, Load rebuilds the settings from the store, and Override replaces them
 * for the run without storing anything. All of this is static, so the order of calls within a test
 * matters.
 */
#include "platform/window/DisplaySettings.h"

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/TextScale.h"

using namespace platform;

class DisplaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryOnly(); }
};

TEST_F(DisplaySettingsTest, ChoicesAreStoredAndComeBackAtTheNextStart) {
    DisplaySettings::Load();
    DisplaySettings::SetFullscreen(true);
    DisplaySettings::SetVsync(false);
    DisplaySettings::SetWindowSize(1920, 1080);
    DisplaySettings::SetTextPercent(150);
    // One call answers for all four setters and clears the mark, so the second finds nothing new.
    EXPECT_TRUE(DisplaySettings::TakeChange());
    EXPECT_FALSE(DisplaySettings::TakeChange());
    // Puts the defaults in place first, so the values checked after Load can only have come from
    // the store.
    DisplaySettings::Override({});  // a run that started otherwise
    DisplaySettings::Load();
    const DisplaySettings& d = DisplaySettings::Current();
    EXPECT_TRUE(d.fullscreen);
    EXPECT_FALSE(d.vsync);
    EXPECT_EQ(d.width, 1920);
    EXPECT_EQ(d.height, 1080);
    EXPECT_EQ(d.textPercent, 150);
    EXPECT_FLOAT_EQ(TextScale::factor, 1.5f);
}

// The command line wins for one run and leaves the store as it was.
TEST_F(DisplaySettingsTest, OverrideIsNotStored) {
    DisplaySettings forRun;
    forRun.fullscreen = true;
    DisplaySettings::Override(forRun);
    EXPECT_TRUE(DisplaySettings::Current().fullscreen);
    EXPECT_FALSE(PlayerPrefs::HasKey(DisplaySettings::kFullscreenKey));
}

TEST_F(DisplaySettingsTest, StoredValuesOutsideTheChoicesGiveTheDefaults) {
    // Each size fails in its own way: not on the list, no height, no numbers, trailing text, a
    // negative width.
    for (const char* size : {"9999x9999", "1280", "x", "1280x720junk", "-800x600"}) {
        PlayerPrefs::SetString(DisplaySettings::kWindowSizeKey, size);
        PlayerPrefs::SetInt(DisplaySettings::kTextSizeKey, 1000);
        DisplaySettings::Load();
        EXPECT_EQ(DisplaySettings::Current().width, 1280) << size;
        EXPECT_EQ(DisplaySettings::Current().height, 720) << size;
        EXPECT_EQ(DisplaySettings::Current().textPercent, 100);
    }
    DisplaySettings::SetWindowSize(1000, 700);  // not a choice: ignored
    EXPECT_EQ(DisplaySettings::Current().width, 1280);
}
