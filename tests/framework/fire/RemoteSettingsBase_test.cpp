#include "framework/fire/RemoteSettingsBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/FakeRemoteConfig.h"
#include "framework/fire/RemoteSettings.h"
#include "framework/fire/settings/GameSettings.h"

using namespace platform;

using Halvorn::Fire::AnalyticsSettings;
using Halvorn::Fire::EventHookType;
using Halvorn::Fire::RemoteSettings;
using Halvorn::Fire::RemoteSettingsBase;
using Halvorn::Fire::SettingsField;
using Halvorn::Fire::Settings::GameSettings;
using Json = nlohmann::ordered_json;

namespace {

// One field of every kind a settings asset may hold, plus a marker to show
// that the rest of a value still applies when one member is refused.
class ProbeSettings : public RemoteSettings<ProbeSettings> {
public:
    std::int32_t count = 4;
    float ratio = 0.5f;
    double when = 1.25;
    bool flag = true;
    std::string name = "probe";
    std::vector<std::string> names{"a"};
    EventHookType hook = EventHookType::HalvornEventLevelStartEnd;
    std::int32_t marker = 0;

    std::string_view ClassName() const override { return "ProbeSettings"; }

protected:
    std::span<const SettingsField> Fields() const override {
        using S = ProbeSettings;
        static constexpr SettingsField fields[] = {
            SettingsField::Of<&S::count>("count"), SettingsField::Of<&S::ratio>("ratio"),
            SettingsField::Of<&S::when>("when"),   SettingsField::Of<&S::flag>("flag"),
            SettingsField::Of<&S::name>("name"),   SettingsField::Of<&S::names>("names"),
            SettingsField::Of<&S::hook>("hook"),   SettingsField::Of<&S::marker>("marker"),
        };
        return fields;
    }
};

struct UpdateCounter {
    int raised = 0;
    void Hit() { ++raised; }
};

class RemoteSettingsTest : public ::testing::Test {
protected:
    FakeRemoteConfig service;
};

}  // namespace

TEST_F(RemoteSettingsTest, OneMemberChangesOnlyItsField) {
    service.Set("GameSettings", R"({"GameTime": 60})");
    GameSettings asset;
    asset.Setup();

    GameSettings expected;
    expected.GameTime = 60.0f;
    expected.id = "GameSettings";
    EXPECT_EQ(asset.GetJson(), expected.GetJson());
    EXPECT_EQ(GameSettings::instance, &asset);
}

TEST_F(RemoteSettingsTest, KeyIsTheIdOrElseTheShortClassName) {
    service.Set("GameSettings", R"({"GameTime": 10})");
    service.Set("Custom", R"({"GameTime": 20})");

    GameSettings byClass;
    byClass.Setup();
    EXPECT_EQ(byClass.GameTime, 10.0f);
    EXPECT_EQ(byClass.id, "GameSettings");  // stored on first use

    GameSettings byId;
    byId.id = "Custom";
    byId.Setup();
    EXPECT_EQ(byId.GameTime, 20.0f);
    EXPECT_EQ(service.keysRead, (std::vector<std::string>{"GameSettings", "Custom"}));

    // The framework's analytics asset has no namespace in its key either.
    AnalyticsSettings analytics;
    EXPECT_EQ(analytics.ID(), "AnalyticsSettings");
}

TEST_F(RemoteSettingsTest, InAppDefaultsAreNotApplied) {
    using Source = RemoteConfig::ValueSource;
    const struct {
        Source source;
        float expected;
    } cases[] = {{Source::RemoteValue, 60.0f}, {Source::StaticValue, 60.0f}, {Source::DefaultValue, 120.0f}};
    for (const auto& c : cases) {
        service.Set("GameSettings", R"({"GameTime": 60})", c.source);
        GameSettings asset;
        asset.TryGetRemoteConfigValues();
        EXPECT_EQ(asset.GameTime, c.expected) << "source " << static_cast<int>(c.source);
    }
}

TEST_F(RemoteSettingsTest, OnUpdatedOnlyAfterAnOverwrite) {
    GameSettings asset;
    UpdateCounter counter;
    asset.OnUpdated.Add(Delegate<>::Bind<&UpdateCounter::Hit>(&counter));

    service.Set("GameSettings", "");
    asset.Setup();
    EXPECT_EQ(counter.raised, 0);

    service.Set("GameSettings", R"({"GameIsRingEnabled": true})");
    asset.Setup();
    EXPECT_EQ(counter.raised, 1);
    EXPECT_TRUE(asset.GameIsRingEnabled);
}

TEST_F(RemoteSettingsTest, MalformedValuesChangeNothing) {
    const char* texts[] = {
        "{",    R"({"GameTime": 60)", R"({"GameTime": })", R"({"GameTime": 60,})",  "[1, 2]", "60",
        "null", R"("GameTime")",      "garbage",           R"({"GameTime": 60} x)",
    };
    const std::string builtIn = GameSettings().GetJson();
    for (const char* text : texts) {
        GameSettings asset;
        UpdateCounter counter;
        asset.OnUpdated.Add(Delegate<>::Bind<&UpdateCounter::Hit>(&counter));
        EXPECT_FALSE(asset.DeserialiseJson(text)) << text;
        EXPECT_EQ(asset.GetJson(), builtIn) << text;
        EXPECT_EQ(counter.raised, 0) << text;

        // The same text as a remote value is swallowed on the way in.
        service.Set("GameSettings", text);
        EXPECT_NO_THROW(asset.Setup()) << text;
        EXPECT_EQ(asset.GameTime, 120.0f) << text;
    }
}

TEST_F(RemoteSettingsTest, UnknownMembersAreIgnored) {
    GameSettings asset;
    EXPECT_TRUE(asset.DeserialiseJson(R"({"Nope": 1, "GameTime": 50, "gametime": 7})"));
    EXPECT_EQ(asset.GameTime, 50.0f);
    EXPECT_EQ(Json::parse(asset.GetJson()).count("Nope"), 0u);
}

// Each member is sent with the marker behind it: a refused member keeps its
// field and must not stop the marker from applying.
TEST_F(RemoteSettingsTest, MemberTypesFollowTheFieldRules) {
    const struct {
        const char* member;
        const char* value;
        std::optional<const char*> expected;  // empty: the field keeps its value
    } cases[] = {
        {"count", "7", "7"},
        {"count", "7.0", "7"},
        {"count", "7.9", "7"},  // floats for ints are cut towards zero
        {"count", "-7.9", "-7"},
        {"count", "2147483647", "2147483647"},
        {"count", "2147483648", {}},
        {"count", "-3000000000", {}},
        {"count", "1e300", {}},
        {"count", R"("7")", {}},
        {"count", "true", {}},
        {"ratio", "60", "60.0"},
        {"ratio", "1e39", {}},  // beyond float
        {"ratio", "null", {}},
        {"when", "1e300", "1e300"},
        {"flag", "false", "false"},
        {"flag", "0", {}},
        {"name", R"("x \"y\" é")", R"("x \"y\" é")"},
        {"name", "5", {}},
        {"name", "null", {}},
        {"names", R"(["b", "c"])", R"(["b", "c"])"},
        {"names", "[]", "[]"},
        {"names", R"(["b", 1])", {}},
        {"names", R"("b")", {}},
        {"hook", "2", "2"},
        {"hook", "7", "7"},  // a value from a newer build survives
        {"hook", R"("Custom")", {}},
        {"id", R"("Other")", R"("Other")"},
        {"id", "5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + ": " + c.value);
        ProbeSettings asset;
        const Json before = Json::parse(asset.GetJson());
        const std::string text = std::string(R"({")") + c.member + R"(": )" + c.value + R"(, "marker": 5})";
        EXPECT_TRUE(asset.DeserialiseJson(text));
        const Json after = Json::parse(asset.GetJson());
        EXPECT_EQ(after["marker"], 5);
        EXPECT_EQ(after[c.member], c.expected ? Json::parse(*c.expected) : before[c.member]);
    }
}

TEST_F(RemoteSettingsTest, GetJsonRoundTripsEveryField) {
    AnalyticsSettings source;
    source.id = "Analytics \"B\"";
    source.device = false;
    source.autoLogScene = true;
    source.autoLogSceneEventHookType = EventHookType::Custom;
    source.autoLogSceneEventCustomStart = "Start\nLine";
    source.autoLogSceneEventCustomParams = {"level", "", "mode"};
    source.autoLogSceneBlackList = {"Consent", "Splash"};

    AnalyticsSettings copy;
    ASSERT_TRUE(copy.DeserialiseJson(source.GetJson()));
    EXPECT_EQ(copy.GetJson(), source.GetJson());
    EXPECT_EQ(copy.autoLogSceneEventHookType, EventHookType::Custom);
    EXPECT_EQ(copy.autoLogSceneBlackList, source.autoLogSceneBlackList);

    // Floats come back bit for bit, and the members keep "id" first and the
    // declared order, which keeps asset files and remote values diffable.
    GameSettings game;
    game.GameTime = 0.1f;
    game.GameObjectSpawnTime = 1e-7f;
    GameSettings gameCopy;
    ASSERT_TRUE(gameCopy.DeserialiseJson(game.GetJson()));
    EXPECT_EQ(gameCopy.GameTime, 0.1f);
    EXPECT_EQ(gameCopy.GameObjectSpawnTime, 1e-7f);
    const Json written = Json::parse(game.GetJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "GameTime", "GameUnitMoveSpeedMultiplier",
                                              "GameFakeLoadingTime", "GameAskForAdditionalTime",
                                              "GameIsRingEnabled", "GameObjectSpawnTime"}));
}

TEST_F(RemoteSettingsTest, IntArraysSplitAtEverySeparator) {
    const struct {
        const char* text;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {"1,,x,4", {1, 0, 0, 4}},
        {"", {}},
        {"5", {5}},
        {",", {0, 0}},
        {"1,", {1, 0}},
        {" 2 , -3", {2, -3}},  // typed by hand with spaces
        {"+4,+-4,--4", {4, 0, 0}},
        {"2147483647,2147483648", {2147483647, 0}},
        {"1.5,0x10,1e3", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        service.Set("list", c.text);
        EXPECT_EQ(RemoteSettingsBase::GetIntArray(',', "list"), c.expected) << c.text;
    }
    EXPECT_TRUE(RemoteSettingsBase::GetIntArray(',', "missing").empty());

    service.Set("longs", "2147483648;-9000000000000;9223372036854775808");
    EXPECT_EQ(RemoteSettingsBase::GetLongArray(';', "longs"),
              (std::vector<std::int64_t>{2147483648LL, -9000000000000LL, 0}));

    service.throwingKeys.insert("broken");
    EXPECT_TRUE(RemoteSettingsBase::GetIntArray(',', "broken").empty());
    EXPECT_TRUE(RemoteSettingsBase::GetLongArray(',', "broken").empty());
}

TEST_F(RemoteSettingsTest, ScalarReadersUseTheServiceReadings) {
    service.values["flag"] = {RemoteConfig::ValueSource::RemoteValue, "true", true, 0};
    service.values["big"] = {RemoteConfig::ValueSource::RemoteValue, "9000000000", false, 9000000000LL};
    EXPECT_EQ(RemoteSettingsBase::GetString("big"), "9000000000");
    EXPECT_TRUE(RemoteSettingsBase::GetBool("flag"));
    EXPECT_EQ(RemoteSettingsBase::GetLong("big"), 9000000000LL);
    EXPECT_EQ(RemoteSettingsBase::GetString("missing"), "");
}

// Without a configuration back end every key is "no value" and every asset
// keeps what it was built with: the offline game.
TEST(RemoteConfigService, DefaultBackEndHasNoValues) {
    InstallServices({});
    const RemoteConfig::ConfigValue value = CurrentServices().config->GetValue("GameSettings");
    EXPECT_EQ(value.source, RemoteConfig::ValueSource::StaticValue);
    EXPECT_EQ(value.stringValue, "");
    EXPECT_FALSE(value.booleanValue);
    EXPECT_EQ(value.longValue, 0);

    GameSettings asset;
    UpdateCounter counter;
    asset.OnUpdated.Add(Delegate<>::Bind<&UpdateCounter::Hit>(&counter));
    asset.Setup();
    EXPECT_EQ(asset.GetJson(), R"({"id":"GameSettings","GameTime":120.0,"GameUnitMoveSpeedMultiplier":1.0,)"
                               R"("GameFakeLoadingTime":3.0,"GameAskForAdditionalTime":true,)"
                               R"("GameIsRingEnabled":false,"GameObjectSpawnTime":90.0})");
    EXPECT_EQ(counter.raised, 0);
    EXPECT_TRUE(RemoteSettingsBase::GetIntArray(',', "anything").empty());
}

TEST(RemoteSettingsLifetime, ADestroyedAssetIsNoLongerTheInstance) {
    {
        GameSettings asset;
        asset.Init();
        ASSERT_EQ(GameSettings::instance, &asset);
    }
    EXPECT_EQ(GameSettings::instance, nullptr);

    GameSettings kept;
    kept.Init();
    { GameSettings other; }  // never published: leaves the instance alone
    EXPECT_EQ(GameSettings::instance, &kept);
}
