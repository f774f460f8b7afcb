#include "framework/fire/SettingsAssets.h"

#include <exception>
#include <string>

#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/abtest/ExampleABTestForNewUsers.h"
#include "framework/fire/abtest/TestRemoteConfig.h"
#include "framework/fire/config/ExampleRemoteConfig.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "framework/fire/settings/AnalyticsSettings.h"
#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/GpgSettings.h"
#include "framework/fire/settings/TestSettings.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Halvorn::Fire {

SettingsAssets::SettingsAssets() {
    const auto add = [this](std::string_view resource, std::unique_ptr<RemoteSettingsBase> asset) {
        assets_.push_back(asset.get());
        resources_.push_back(resource);
        owned_.push_back(std::move(asset));
    };
    // Both AnalyticsSettings read the remote key "AnalyticsSettings"; only
    // their files need distinct names.
    add("settings/GameSettings", std::make_unique<Settings::GameSettings>());
    add("settings/TestSettings", std::make_unique<Settings::TestSettings>());
    add("settings/AdvertisingSettings", std::make_unique<Settings::AdvertisingSettings>());
    add("settings/GpgSettings", std::make_unique<Settings::GpgSettings>());
    add("settings/GameAnalyticsSettings", std::make_unique<Settings::AnalyticsSettings>());
    add("settings/AnalyticsSettings", std::make_unique<AnalyticsSettings>());
    add("settings/ExampleABTestForNewUsers", std::make_unique<ExampleABTestForNewUsers>());
    add("settings/TestRemoteConfig", std::make_unique<ABTest::TestRemoteConfig>());
    add("settings/ExampleRemoteConfig", std::make_unique<Config::ExampleRemoteConfig>());
}

SettingsAssets::~SettingsAssets() = default;

void SettingsAssets::Load() {
    for (std::size_t i = 0; i < assets_.size(); ++i) {
        const std::string_view resource = resources_[i];
        const auto text = Resources::LoadText(resource);
        if (!text) {
            Log::Warning("Settings asset {} is missing; keeping its built-in values", resource);
        } else if (!assets_[i]->DeserialiseJson(*text)) {
            Log::Warning("Settings asset {} is not a JSON object; keeping its built-in values", resource);
        }
        assets_[i]->Init();
    }
}

void SettingsAssets::Setup() {
    for (RemoteSettingsBase* asset : assets_) {
        try {
            asset->Setup();
        } catch (const std::exception& e) {
            Log::Error("Settings asset {} failed to apply its remote value: {}", asset->ClassName(),
                       e.what());
        }
    }
}

SettingsAssets& SettingsAssets::LoadAll() {
    // Never destroyed: code that runs at exit may still read the instances.
    static SettingsAssets* const assets = [] {
        auto* loaded = new SettingsAssets;
        loaded->Load();
        return loaded;
    }();
    return *assets;
}

void SettingsAssets::SetupAll() { LoadAll().Setup(); }

}  // namespace Halvorn::Fire
