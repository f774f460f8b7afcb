/*
 * Checks how the game config is loaded, shared and parsed. Instance reads GameConfig.json from the
 * assets directory on first use and then keeps returning the same object, while Parse is given
 * text directly and returns a separate config. The fixture points the assets directory at a
 * scratch folder and resets the shared object before and after the tests, so each can write its
 * own record. The last test goes back to the shipped directory.
 */
#include "framework/core/config/GameConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"

using namespace platform;

using Halvorn::Core::BannerPosition;
using Halvorn::Core::GameConfig;
using Halvorn::Core::PackageName;

namespace {
class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The real directory has to be saved before it is replaced: TearDown restores it and the
        // last test reads from it.
        shipped = Resources::AssetsDir();
        Resources::SetAssetsDir(dir.path().string());
        GameConfig::ResetForTests();
    }
    void TearDown() override {
        Resources::SetAssetsDir(shipped);
        // Without this reset, a config loaded from the scratch folder would stay shared with
        // whatever test runs next.
        GameConfig::ResetForTests();
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test loads it. Opening it again truncates it, so a second Write replaces the
    // first.
    void Write(const std::string& text) { std::ofstream(dir / "GameConfig.json") << text; }

    ScratchDir dir;
    std::string shipped;
};
}  // namespace

TEST_F(GameConfigTest, LoadedOnceAndSharedForTheRun) {
    Write(R"({"interstitial_time_between": 45})");
    GameConfig& first = GameConfig::Instance();
    EXPECT_EQ(first.interstitial_time_between, 45);
    first.rewarded_video_time_between = 12;  // in-memory changes last for the run
    // A reload would show up twice over: the limit would become 60 instead of 45, and the 12 set
    // in memory would be lost.
    Write(R"({"interstitial_time_between": 60})");
    GameConfig& second = GameConfig::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.interstitial_time_between, 45);
    EXPECT_EQ(second.rewarded_video_time_between, 12);
}

TEST_F(GameConfigTest, AMissingOrUnreadableResourceFailsWithTheFixedMessage) {
    // The cases are no file at all, valid JSON that is an array instead of an object, and broken
    // JSON. The cast gives the null entry the type const char*, which the list needs to deduce one
    // element type.
    for (const char* content : {static_cast<const char*>(nullptr), "[1, 2]", "{ broken"}) {
        // Both the shared object and the previous case's file must go, or this case would see what
        // an earlier one left behind.
        GameConfig::ResetForTests();
        std::filesystem::remove(dir / "GameConfig.json");
        if (content) Write(content);
        Log::ClearRecent();
        try {
            GameConfig::Instance();
            ADD_FAILURE() << "no failure for " << (content ? content : "a missing file");
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Failed to load GameConfig");
        }
        const auto lines = Log::RecentLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().message, "Failed to load GameConfig");
    }
}

TEST_F(GameConfigTest, FieldsTheRecordLeavesOutOrGetsWrongKeepTheirValues) {
    // "soon" has the wrong type and 7 names no banner position, so those fields keep 30 and
    // BOTTOM. An unknown key is ignored, and none of these stops the valid fields from being
    // taken.
    const auto c = GameConfig::Parse(R"({
        "interstitial_time_between": "soon",
        "default_banner_position": 7,
        "packageName": 2,
        "aws_cp_url": "https://example.test/games.json",
        "defineSymbols": ["A", "B"],
        "cross_promotion": {"catalogue_url": "http://127.0.0.1:8080/games.json"},
        "unknown": true
    })");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->interstitial_time_between, 30);
    EXPECT_EQ(c->default_banner_position, BannerPosition::BOTTOM);
    EXPECT_EQ(c->packageName, PackageName::Ads_Fire_GPG);
    EXPECT_EQ(c->aws_cp_url, "https://example.test/games.json");
    EXPECT_EQ(c->defineSymbols, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c->ironsource_id_android, "------------------REPLACE------------------");
    EXPECT_EQ(c->GooglePlayGamesPluginVersion, "0.10.12");
    EXPECT_EQ(c->cross_promotion.catalogue_url, "http://127.0.0.1:8080/games.json");
    // Text in place of the nested object leaves that part at its defaults and does not make the
    // parse fail.
    EXPECT_EQ(GameConfig::Parse(R"({"cross_promotion": "on"})")->cross_promotion.catalogue_url, "");
}

// Numbers read into an int: what fits is taken (a fraction cut towards zero),
// what does not keeps the default with a warning, never an undefined cast.
TEST_F(GameConfigTest, NumbersPastAnIntKeepTheDefault) {
    // Each row gives the expected value of both fields, so the one its JSON does not mention is
    // listed with its default, 30 or None. 2147483648 is one past the largest int and gives 30
    // with a warning, while 7.9 gives 7 without one. The two 64-bit extremes matter because
    // keeping just their low 32 bits would give -1 and 0, which look like valid numbers. The
    // smallest int is written as -2147483647 - 1 because 2147483648 is not an int literal.
    const struct {
        const char* json;
        int interstitial;
        PackageName package;
        bool warned;
    } cases[] = {
        {R"({"interstitial_time_between": 45})", 45, PackageName::None, false},
        {R"({"interstitial_time_between": 7.9})", 7, PackageName::None, false},
        {R"({"interstitial_time_between": -2147483648})", -2147483647 - 1, PackageName::None, false},
        {R"({"interstitial_time_between": 1e20})", 30, PackageName::None, true},
        {R"({"interstitial_time_between": 2147483648})", 30, PackageName::None, true},
        {R"({"interstitial_time_between": 18446744073709551615})", 30, PackageName::None, true},
        {R"({"interstitial_time_between": -9223372036854775808})", 30, PackageName::None, true},
        {R"({"packageName": 5.5e96})", 30, PackageName::None, true},
        {R"({"packageName": 4.0})", 30, PackageName::Ads_Fire_GPG_VR, false},
    };
    for (const auto& c : cases) {
        // Keeps a warning from the previous row from counting for this one.
        Log::ClearRecent();
        const auto config = GameConfig::Parse(c.json);
        ASSERT_TRUE(config) << c.json;
        EXPECT_EQ(config->interstitial_time_between, c.interstitial) << c.json;
        EXPECT_EQ(config->packageName, c.package) << c.json;
        bool warned = false;
        for (const auto& line : Log::RecentLines())
            warned |= line.message.find("out of range") != std::string::npos;
        EXPECT_EQ(warned, c.warned) << c.json;
    }
}

TEST_F(GameConfigTest, TheShippedRecordCarriesTheBuildSettings) {
    // Undoes the redirection from SetUp. This works because the shared object was reset there and
    // nothing has loaded it since; after a first load, changing the directory would have no
    // effect.
    Resources::SetAssetsDir(shipped);
    const GameConfig& c = GameConfig::Instance();
    EXPECT_NE(c.ironsource_id_android, "------------------REPLACE------------------");
    EXPECT_EQ(c.applovin_sdk_key.size(), 86u);
    EXPECT_TRUE(c.privacy_policy_url.starts_with("https://"));
    // No live catalogue exists for this build: the widget stays off unless asked for.
    EXPECT_EQ(c.aws_cp_url, "");
    EXPECT_EQ(c.cross_promotion.catalogue_url, "");
}
