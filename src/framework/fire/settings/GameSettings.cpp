#include "framework/fire/settings/GameSettings.h"

using namespace platform;

namespace Halvorn::Fire::Settings {

std::span<const SettingsField> GameSettings::Fields() const {
    using S = GameSettings;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::GameTime>("GameTime"),
        SettingsField::Of<&S::GameUnitMoveSpeedMultiplier>("GameUnitMoveSpeedMultiplier"),
        SettingsField::Of<&S::GameFakeLoadingTime>("GameFakeLoadingTime"),
        SettingsField::Of<&S::GameAskForAdditionalTime>("GameAskForAdditionalTime"),
        SettingsField::Of<&S::GameIsRingEnabled>("GameIsRingEnabled"),
        SettingsField::Of<&S::GameObjectSpawnTime>("GameObjectSpawnTime"),
    };
    return fields;
}

}  // namespace Halvorn::Fire::Settings
