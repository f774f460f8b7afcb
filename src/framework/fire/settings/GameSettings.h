// Match tuning: how long a classic match runs, how fast characters move, how
// long the fake lobby takes, and the other switches of a match.
#pragma once
#include "framework/fire/RemoteSettings.h"

namespace Halvorn::Fire::Settings {

class GameSettings : public RemoteSettings<GameSettings> {
public:
    float GameTime = 120.0f;  // classic match length in seconds, before a bought extra minute
    float GameUnitMoveSpeedMultiplier = 1.0f;  // bots' speed and every walking animation
    float GameFakeLoadingTime = 3.0f;          // the "Creating Lobby" phase lasts 0.4 x this
    bool GameAskForAdditionalTime = true;      // the menu offers an extra minute for points
    bool GameIsRingEnabled = false;            // the coloured ring under each character
    float GameObjectSpawnTime = 90.0f;         // seconds an eaten prop stays away

    std::string_view ClassName() const override { return "GameSettings"; }

protected:
    std::span<const SettingsField> Fields() const override;
};

}  // namespace Halvorn::Fire::Settings
