#include "platform/input/KeyBindings.h"

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
using A = KeyBindings::Action;

class KeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        KeyBindings::CancelCapture();
        KeyBindings::Load();
    }
};

// Positions, not labels: on AZERTY the key where QWERTY has W prints Z and
// still steers up; the key printed W (where QWERTY has Z, position 29) does not.
TEST_F(KeyBindingsTest, DefaultsSteerByPosition) {
    const struct {
        int scancode;
        KeyCode key;
    } cases[] = {
        {KeyBindings::kScanW, KeyCode::W},
        {KeyBindings::kScanA, KeyCode::A},
        {KeyBindings::kScanS, KeyCode::S},
        {KeyBindings::kScanD, KeyCode::D},
        {KeyBindings::kScanUp, KeyCode::UpArrow},
        {KeyBindings::kScanLeft, KeyCode::LeftArrow},
        {KeyBindings::kScanDown, KeyCode::DownArrow},
        {29, KeyCode::None},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyBindings::KeyFor(c.scancode), c.key) << c.scancode;
}

TEST_F(KeyBindingsTest, ABoundKeyLeavesItsOldSlotAndIsRemembered) {
    constexpr int kI = 12;
    KeyBindings::Set(A::Up, 0, kI);
    KeyBindings::Set(A::Down, 1, KeyBindings::kScanD);  // D steered right until now
    EXPECT_EQ(KeyBindings::KeyFor(kI), KeyCode::W);
    EXPECT_EQ(KeyBindings::KeyFor(KeyBindings::kScanW), KeyCode::None);
    EXPECT_EQ(KeyBindings::KeyFor(KeyBindings::kScanD), KeyCode::DownArrow);
    EXPECT_EQ(KeyBindings::Get(A::Right, 0), KeyBindings::kNone);

    KeyBindings::ResetToDefaults();
    KeyBindings::Set(A::Up, 0, kI);
    KeyBindings::Load();  // as at the next start
    EXPECT_EQ(KeyBindings::Get(A::Up, 0), kI);
    EXPECT_EQ(KeyBindings::Get(A::Right, 0), KeyBindings::kScanD);
}

TEST_F(KeyBindingsTest, CaptureTakesTheNextKeyAndEscapeKeepsTheOldOne) {
    KeyBindings::BeginCapture(A::Left, 1);
    EXPECT_TRUE(KeyBindings::Capture(KeyBindings::kScanEscape));
    EXPECT_EQ(KeyBindings::Get(A::Left, 1), KeyBindings::kScanLeft);
    EXPECT_FALSE(KeyBindings::Capture(20)) << "nothing waits any more";

    KeyBindings::BeginCapture(A::Left, 1);
    EXPECT_TRUE(KeyBindings::capturingSlot(A::Left, 1));
    EXPECT_TRUE(KeyBindings::Capture(20));
    EXPECT_EQ(KeyBindings::KeyFor(20), KeyCode::LeftArrow);
    EXPECT_FALSE(KeyBindings::capturing());
}

TEST_F(KeyBindingsTest, DamagedStoredValuesKeepTheDefaults) {
    PlayerPrefs::SetInt(KeyBindings::PrefKey(A::Up, 0), -7);
    PlayerPrefs::SetInt(KeyBindings::PrefKey(A::Down, 0), 100000);
    KeyBindings::Load();
    EXPECT_EQ(KeyBindings::Get(A::Up, 0), KeyBindings::kScanW);
    EXPECT_EQ(KeyBindings::Get(A::Down, 0), KeyBindings::kScanS);
    EXPECT_EQ(KeyBindings::PrefKey(A::Right, 1), "gobble.keys.right.1");
}
}  // namespace
