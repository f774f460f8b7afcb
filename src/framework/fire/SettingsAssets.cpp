#include "framework/fire/SettingsAssets.h"

#include <exception>
#include <string>

#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/abtest/ExampleABTestForNewUsers.h"
#include "framework/fire/abtest/TestRemoteConfig.h"
#include "framework/fire/config/ExampleRemoteConfig.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
struct Registered {
    std::string_view resource;
    SettingsAssets::Factory make;
};
std::vector<Registered>& RegisteredClasses() {
    static std::vector<Registered> classes;
    return classes;
}
bool runLoaded = false;
}  // namespace

bool SettingsAssets::Register(std::string_view resource, Factory make) {
    auto& classes = RegisteredClasses();
    for (const Registered& r : classes)
        if (r.resource == resource) return true;
    if (runLoaded) {
        Log::Error("Settings asset {} registered after the run's assets were loaded; not used", resource);
        return false;
    }
    classes.push_back({resource, make});
    return true;
}

SettingsAssets::SettingsAssets() {
    const auto add = [this](std::string_view resource, std::unique_ptr<RemoteSettingsBase> asset) {
        assets_.push_back(asset.get());
        resources_.push_back(resource);
        owned_.push_back(std::move(asset));
    };
    for (const Registered& r : RegisteredClasses()) add(r.resource, r.make());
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
        runLoaded = true;
        auto* loaded = new SettingsAssets;
        loaded->Load();
        return loaded;
    }();
    return *assets;
}

void SettingsAssets::SetupAll() { LoadAll().Setup(); }

}  // namespace Halvorn::Fire
