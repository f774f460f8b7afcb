// The panels over the menu: mode, map and settings with the sound switch,
// and the cross-fade between them, driven by taps on the real buttons.
#include <gtest/gtest.h>

#include "app/menu/MenuFixture.h"
#include "game/GameState.h"
#include "platform/audio/AudioMixer.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFocus.h"
#include "progression/menu/VolumeSlider.h"
#include "support/ParamName.h"

using namespace platform;

namespace {
float Master() {
    float level = 99;
    AudioMixer::Main().GetFloat("Master", level);
    return level;
}
CanvasGroup* Group(const std::string& path) {
    return GameObject::Find("MenuCanvas/" + path)->GetComponent<CanvasGroup>();
}

TEST_F(MenuFixture, TheModePanelFadesInOverTheMainPanelAndBack) {
    OpenMenu();
    ASSERT_TRUE(Press("Main/ModeButton", 1));
    // The main panel takes no taps from the moment it starts to fade.
    EXPECT_FALSE(ScriptedInput::CanPress("MenuCanvas/Main/PlayButton"));
    EXPECT_FALSE(ScriptedInput::CanPress("MenuCanvas/ModePanel/Classic"));  // still fading in
    Step(30);
    EXPECT_FLOAT_EQ(Group("ModePanel")->alpha, 1);
    EXPECT_FLOAT_EQ(Group("Main")->alpha, 0);
    EXPECT_EQ(TextAt("ModePanel/Classic/Description"), "Get highest score in 2 minutes");
    EXPECT_TRUE(Shown("ModePanel/Classic/Selected"));
    EXPECT_FALSE(Shown("ModePanel/BattleRoyale/Selected"));

    ASSERT_TRUE(Press("ModePanel/BattleRoyale"));
    EXPECT_EQ(GameState::currentMode(), GameMode::battle);
    EXPECT_FALSE(Shown("ModePanel/Classic/Selected"));
    EXPECT_TRUE(Shown("ModePanel/BattleRoyale/Selected"));
    ASSERT_TRUE(Press("ModePanel/Back", 30));
    EXPECT_FLOAT_EQ(Group("Main")->alpha, 1);
    EXPECT_TRUE(Group("Main")->interactable);
    EXPECT_FALSE(Group("ModePanel")->blocksRaycasts);
    EXPECT_EQ(TextAt("Main/ModeButton/Value"), "Battle Royale");
}

TEST_F(MenuFixture, PickingAMapTicksOnlyThatMap) {
    GameState::setCurrentMap(static_cast<int>(Map::City));
    OpenMenu();
    Press("Main/MapButton", 30);
    EXPECT_TRUE(Shown("MapPanel/Maps/City/Circle/Tick"));
    ASSERT_TRUE(Press("MapPanel/Maps/Pirate"));
    EXPECT_EQ(GameState::currentMap(), static_cast<int>(Map::Pirate));
    for (const char* map : {"City", "SciFi", "Pirate", "Town"})
        EXPECT_EQ(Shown(std::string("MapPanel/Maps/") + map + "/Circle/Tick"), std::string(map) == "Pirate")
            << map;
    Press("MapPanel/Back", 30);
    EXPECT_EQ(TextAt("Main/MapButton/Value"), "Pirate");
}

struct SoundCase {
    bool storedLevels;
    float expectedMaster;
};
inline void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << (c.storedLevels ? "stored levels" : "no stored levels");
}

class SoundSwitchTest : public MenuFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSwitchTest, OffSilencesAndHidesTheSlidersOnRestoresTheLevels) {
    if (GetParam().storedLevels) PlayerPrefs::SetFloat("Master", -6);
    OpenMenu();
    Press("Main/SettingsButton", 30);
    EXPECT_EQ(TextAt("SettingsPanel/SoundSwitch/LabelBox"), "Sound\non");
    ASSERT_TRUE(Press("SettingsPanel/SoundSwitch"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_FLOAT_EQ(Master(), AudioMixer::kSilence);
    EXPECT_EQ(TextAt("SettingsPanel/SoundSwitch/LabelBox"), "Sound\noff");
    for (const char* s : {"MasterVolume", "MusicVolume", "EffectsVolume"})
        EXPECT_FALSE(Shown(std::string("SettingsPanel/") + s)) << s;

    ASSERT_TRUE(Press("SettingsPanel/SoundSwitch"));
    EXPECT_FLOAT_EQ(Master(), GetParam().expectedMaster);
    for (const char* s : {"MasterVolume", "MusicVolume", "EffectsVolume"})
        EXPECT_TRUE(Shown(std::string("SettingsPanel/") + s)) << s;
}

INSTANTIATE_TEST_SUITE_P(Levels, SoundSwitchTest,
                         ::testing::Values(SoundCase{false, 0.0f}, SoundCase{true, -6.0f}),
                         ReadableParamName());

// The sliders drive the player's own volumes, live, under keys of their own;
// the mixer levels and their keys stay the sound switch's.
TEST_F(MenuFixture, TheVolumeSlidersSetThePlayersOwnVolumesLive) {
    OpenMenu();
    Press("Main/SettingsButton", 30);
    for (const char* line : {"MasterVolume", "MusicVolume", "EffectsVolume"})
        EXPECT_EQ(TextAt(std::string("SettingsPanel/") + line + "/ValueBox"), "100%") << line;
    auto* music = At("SettingsPanel/MusicVolume/Slider")->GetComponent<Slider>();
    ASSERT_TRUE(music->IsInteractable());
    music->setValue(0.25f);  // as a drag does
    EXPECT_EQ(TextAt("SettingsPanel/MusicVolume/ValueBox"), "25%");
    EXPECT_FLOAT_EQ(AudioMixer::Main().Gain("MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(AudioMixer::Main().Gain("EffectsVolume"), 1);
    At("SettingsPanel/MasterVolume/Slider")->GetComponent<Slider>()->setValue(0.5f);
    EXPECT_FLOAT_EQ(AudioMixer::Main().Gain("MusicVolume"), 0.125f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VolumeSlider::kMusicKey, -1), 0.25f);
    for (const char* key : {"Master", "MusicVolume", "EffectsVolume"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    // Sound off and on again, then another visit to the menu: the choice holds.
    Press("SettingsPanel/SoundSwitch");
    EXPECT_EQ(AudioMixer::Main().Gain("MusicVolume"), 0);
    Press("SettingsPanel/SoundSwitch");
    EXPECT_FLOAT_EQ(AudioMixer::Main().Gain("MusicVolume"), 0.125f);
    AudioMixer::Main().ResetLevels();
    SceneManager::LoadSceneImmediate(MenuScene::kName);
    Step(3);
    EXPECT_FLOAT_EQ(AudioMixer::Main().Gain("MusicVolume"), 0.125f);
    Press("Main/SettingsButton", 30);
    EXPECT_EQ(TextAt("SettingsPanel/MusicVolume/ValueBox"), "25%");
    EXPECT_FLOAT_EQ(At("SettingsPanel/MusicVolume/Slider")->GetComponent<Slider>()->value(), 0.25f);
}

// A panel's window hides the hero and the buttons behind it: no see-through window.
TEST_F(MenuFixture, EveryPanelWindowIsOpaque) {
    OpenMenu();
    for (const char* window :
         {"SettingsPanel/Window", "DisplayControlsPanel/Window", "ModePanel/Window", "MapPanel/Window"}) {
        GameObject* go = At(window);
        ASSERT_NE(go, nullptr) << window;
        EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, 1.0f) << window;
    }
}

// Esc opens the quit dialog as in a match, but what is in front takes it first.
TEST_F(MenuFixture, EscOpensTheQuitDialogWhenTheMenuIsInFront) {
    OpenMenu();
    ScriptedInput keys;
    auto esc = [&] {
        keys.Tap(KeyCode::Escape);
        Step(2);
    };
    esc();
    EXPECT_TRUE(Shown("QuitDialog/QuitPanel"));
    EXPECT_FALSE(ScriptedInput::CanPress("MenuCanvas/Main/PlayButton"));  // the dialog covers the menu
    esc();
    EXPECT_FALSE(Shown("QuitDialog/QuitPanel"));

    ASSERT_TRUE(Press("Main/QuestsButton", 2));
    ASSERT_TRUE(Shown("Dialogs/QuestsDialog"));
    esc();  // closes the quests, nothing more
    EXPECT_FALSE(Shown("Dialogs/QuestsDialog"));
    EXPECT_FALSE(Shown("QuitDialog/QuitPanel"));

    Press("Main/SettingsButton", 30);
    esc();  // another panel is up
    EXPECT_FALSE(Shown("QuitDialog/QuitPanel"));
    Press("SettingsPanel/Back", 30);

    esc();
    ASSERT_TRUE(Press("QuitDialog/QuitPanel/Stay", 1));
    EXPECT_FALSE(Shown("QuitDialog/QuitPanel"));
    EXPECT_FALSE(Application::QuitRequested());
    esc();
    ASSERT_TRUE(Press("QuitDialog/QuitPanel/Quit", 1));
    EXPECT_EQ(Application::QuitRequested(), 0);
    Application::ClearQuitRequest();
}

TEST_F(MenuFixture, TheKeyboardAloneReachesPlayAndStartsTheLobby) {
    OpenMenu();
    GameObject::Create("Focus")->AddComponent<UiFocus>();
    ScriptedInput keys;
    Button* play = At("Main/PlayButton")->GetComponent<Button>();
    for (int i = 0; i < 40 && UiFocus::focused() != play; ++i) {
        keys.Tap(KeyCode::Tab);
        Step(2);
    }
    ASSERT_EQ(UiFocus::focused(), play);
    keys.Tap(KeyCode::Return);
    Step(2);
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(MenuFixture, AStoredSoundOffSilencesTheMenuFromTheStart) {
    PlayerPrefs::SetInt("Sound", 0);
    OpenMenu();
    EXPECT_FLOAT_EQ(Master(), AudioMixer::kSilence);
}
}  // namespace
