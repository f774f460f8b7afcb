#include "framework/fire/SettingsAssets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/content/GameSettingsAssets.h"
#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/FakeRemoteConfig.h"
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

using namespace platform;

namespace Fire = Halvorn::Fire;
using Fire::RemoteSettingsBase;
using Fire::SettingsAssets;
using Fire::Settings::GameSettings;
using Json = nlohmann::json;

namespace {

// Where each class's asset comes from, how to reach its instance and what
// its built-in values are.
struct AssetCase {
    const char* resource;
    RemoteSettingsBase* (*instance)();
    std::string (*builtIn)();
};

template <typename T>
AssetCase Case(const char* resource) {
    return {resource, [] { return static_cast<RemoteSettingsBase*>(T::instance); },
            [] { return T().GetJson(); }};
}

// The game's classes, registered from above, then the framework's own, in
// the order they load and take their remote values.
const AssetCase allAssets[] = {
    Case<GameSettings>("settings/GameSettings"),
    Case<Fire::Settings::TestSettings>("settings/TestSettings"),
    Case<Fire::Settings::AdvertisingSettings>("settings/AdvertisingSettings"),
    Case<Fire::Settings::GpgSettings>("settings/GpgSettings"),
    Case<Fire::Settings::AnalyticsSettings>("settings/GameAnalyticsSettings"),
    Case<Fire::AnalyticsSettings>("settings/AnalyticsSettings"),
    Case<ExampleABTestForNewUsers>("settings/ExampleABTestForNewUsers"),
    Case<Fire::ABTest::TestRemoteConfig>("settings/TestRemoteConfig"),
    Case<Fire::Config::ExampleRemoteConfig>("settings/ExampleRemoteConfig"),
};

bool Holds(const SettingsAssets& assets, const RemoteSettingsBase* asset) {
    const auto all = assets.Assets();
    return asset && std::find(all.begin(), all.end(), asset) != all.end();
}

// Every test runs with the game's classes registered, as the game does.
const bool registered = (RegisterGameSettingsAssets(), true);

int LinesMentioning(const std::string& text) {
    int count = 0;
    for (const Log::Line& line : Log::RecentLines())
        if (line.message.find(text) != std::string::npos) ++count;
    return count;
}

// An assets folder of the test's own, with the files it writes.
class ScratchAssets {
public:
    ScratchAssets()
        : dir_(std::filesystem::temp_directory_path() / ("settings_assets_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_ / "settings");
        previous_ = Resources::AssetsDir();
        Resources::SetAssetsDir(dir_.string());
    }
    ~ScratchAssets() {
        Resources::SetAssetsDir(previous_);
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& resource, const std::string& text) {
        std::ofstream(dir_ / (resource + ".json")) << text;
    }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

}  // namespace

TEST(SettingsAssets, LoadedAssetsHoldTheBuiltInValues) {
    Log::ClearRecent();
    SettingsAssets assets;
    assets.Load();
    EXPECT_TRUE(Log::RecentLines().empty()) << Log::RecentLines().front().message;
    ASSERT_EQ(assets.Assets().size(), std::size(allAssets));

    for (const AssetCase& c : allAssets) {
        SCOPED_TRACE(c.resource);
        RemoteSettingsBase* asset = c.instance();
        ASSERT_TRUE(Holds(assets, asset));
        EXPECT_EQ(asset->GetJson(), c.builtIn());
        // The file spells out every member, so content authors see all knobs.
        const auto text = Resources::LoadText(c.resource);
        ASSERT_TRUE(text);
        EXPECT_EQ(Json::parse(*text), Json::parse(c.builtIn()));
    }
    EXPECT_NE(static_cast<RemoteSettingsBase*>(Fire::AnalyticsSettings::instance),
              static_cast<RemoteSettingsBase*>(Fire::Settings::AnalyticsSettings::instance));
    for (std::size_t i = 0; i < std::size(allAssets); ++i)
        EXPECT_EQ(assets.Assets()[i], allAssets[i].instance()) << allAssets[i].resource;
}

// A class registered twice is one asset; one registered once the run's
// assets exist would never be loaded, so it is refused out loud.
TEST(SettingsAssets, RegistrationIsOnceAndBeforeTheRunsLoad) {
    ASSERT_TRUE(registered);
    RegisterGameSettingsAssets();
    EXPECT_EQ(SettingsAssets().Assets().size(), std::size(allAssets));

    Log::ClearRecent();
    SettingsAssets::LoadAll();
    EXPECT_TRUE(SettingsAssets::Register<GameSettings>("settings/GameSettings"));  // already there
    EXPECT_FALSE(SettingsAssets::Register<GameSettings>("settings/LateSettings"));
    EXPECT_EQ(LinesMentioning("settings/LateSettings registered after"), 1);
    EXPECT_EQ(SettingsAssets().Assets().size(), std::size(allAssets));
}

TEST(SettingsAssets, MissingOrBadFilesKeepTheBuiltInValues) {
    ScratchAssets scratch;
    scratch.Write("settings/GameSettings", R"({"GameTime": 30)");  // cut off
    scratch.Write("settings/AdvertisingSettings", "");
    scratch.Write("settings/TestSettings", R"({"CurrentAiID": 2})");
    Log::ClearRecent();

    SettingsAssets assets;
    assets.Load();

    for (const AssetCase& c : allAssets) {
        SCOPED_TRACE(c.resource);
        ASSERT_TRUE(Holds(assets, c.instance()));
        EXPECT_EQ(LinesMentioning(c.resource + std::string(" ")),
                  std::string(c.resource) == "settings/TestSettings" ? 0 : 1);
    }
    EXPECT_EQ(GameSettings::instance->GetJson(), GameSettings().GetJson());
    EXPECT_EQ(Fire::Settings::TestSettings::instance->CurrentAiID, 2);
    EXPECT_EQ(LinesMentioning("not a JSON object"), 2);
}

TEST(SettingsAssets, SetupAppliesEachAssetsRemoteValue) {
    FakeRemoteConfig service;
    service.Set("GameSettings", R"({"GameTime": 60})");
    service.Set("AnalyticsSettings", R"({"device": false, "analyze_ads": false})");
    service.Set("TestRemoteConfig", R"({"testValue": 9})");
    service.throwingKeys.insert("GpgSettings");  // fails before the ones after it
    Log::ClearRecent();

    SettingsAssets assets;
    assets.Load();
    assets.Setup();

    EXPECT_EQ(GameSettings::instance->GameTime, 60.0f);
    // Both analytics assets read the shared key and take only their own members.
    EXPECT_FALSE(Fire::AnalyticsSettings::instance->device);
    EXPECT_FALSE(Fire::Settings::AnalyticsSettings::instance->analyze_ads);
    EXPECT_EQ(Fire::ABTest::TestRemoteConfig::instance->testValue, 9);
    EXPECT_EQ(LinesMentioning("GpgSettings failed"), 1);
}

TEST(SettingsAssets, TheRunsAssetsLoadOnce) {
    SettingsAssets& first = SettingsAssets::LoadAll();
    // An earlier test's remote configuration may have loaded them and then
    // published assets of its own.
    for (RemoteSettingsBase* asset : first.Assets()) asset->Init();
    ASSERT_TRUE(Holds(first, GameSettings::instance));
    GameSettings::instance->GameTime = 5.0f;  // as a remote value would

    SettingsAssets& again = SettingsAssets::LoadAll();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(GameSettings::instance->GameTime, 5.0f);
}
