// The menu scene "main": the hero on its stand in the middle, stepping
// arrows, skins, the PLAY button between the mode and map buttons, the
// balance and daily quests at the upper left, settings and privacy at the
// lower right, and the panels that fade in over it (mode, map, settings, the
// extra-minute offer, the fake lobby, the quests dialog). The upper right
// column and the lower left corner are kept free for the game-services
// buttons and the cross-promotion widget.
//
// Object paths a script can press (all under "MenuCanvas/"):
//   Main/PlayButton  Main/ModeButton  Main/MapButton  Main/PrevHero  Main/NextHero
//   Main/Skins/Skin0..Skin4  Main/HeroLocked/BuyButton  Main/SettingsButton
//   Main/PrivacyButton  Main/QuestsButton
//   ModePanel/Classic  ModePanel/BattleRoyale  ModePanel/Back
//   MapPanel/Maps/City|SciFi|Pirate|Town  MapPanel/Back
//   SettingsPanel/SoundSwitch  SettingsPanel/Back
//   AdditionalTime/Buy  AdditionalTime/NoThanks
#pragma once

class MenuScene {
public:
    static constexpr const char* kName = "main";
    static constexpr int kBuildIndex = 2;
    static void Build();
};
