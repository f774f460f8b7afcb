#include "app/content/GameSettingsAssets.h"

#include "framework/fire/SettingsAssets.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "framework/fire/settings/AnalyticsSettings.h"
#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/GpgSettings.h"
#include "framework/fire/settings/TestSettings.h"

using namespace platform;

void RegisterGameSettingsAssets() {
    using Halvorn::Fire::SettingsAssets;
    namespace Settings = Halvorn::Fire::Settings;
    SettingsAssets::Register<Settings::GameSettings>("settings/GameSettings");
    SettingsAssets::Register<Settings::TestSettings>("settings/TestSettings");
    SettingsAssets::Register<Settings::AdvertisingSettings>("settings/AdvertisingSettings");
    SettingsAssets::Register<Settings::GpgSettings>("settings/GpgSettings");
    // The framework's AnalyticsSettings reads the same remote key,
    // "AnalyticsSettings"; only their files need distinct names.
    SettingsAssets::Register<Settings::AnalyticsSettings>("settings/GameAnalyticsSettings");
}
