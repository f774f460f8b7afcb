// The catalogue and media records: member rules, queries and the JSON files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "framework/crosspromotion/AssetsCache.h"
#include "framework/crosspromotion/GameCollectionFile.h"
#include "framework/crosspromotion/Utils.h"
#include "platform/system/Application.h"

using namespace platform;

namespace {
using namespace Halvorn::Core::CrossPromotion;
namespace fs = std::filesystem;

// Gives each test a folder of its own under the system's temporary directory and a fixed local
// time offset, so what it writes and the dates it formats do not depend on the machine or on its
// neighbours.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("gobble_cp_records_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        // 2 * 3600 + 30 * 60 is 9000 seconds, the "+02:30" that the date tests spell out. With the
        // machine's own time zone their expected text and ticks would differ from place to place.
        DateTime::SetOffsetOverride(std::chrono::seconds(2 * 3600 + 30 * 60));
    }
    void TearDown() override {
        // The override is process-wide, so it is lifted here or later tests would inherit it.
        DateTime::SetOffsetOverride(std::nullopt);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(RecordsTest, CatalogueMembersOverrideOnlyWhatTheyName) {
    // A member the record does not know is skipped without an error, and a member the text leaves
    // out keeps its default.
    const auto bare = Utils::DeserializeJson<GameCollectionFile>(R"({"Games": [], "Unknown": 5})");
    EXPECT_EQ(bare.HostingUrl, GameCollectionFile::kDefaultHostingUrl);
    EXPECT_EQ(bare.IconsPath, "icons/");

    const auto given = Utils::DeserializeJson<GameCollectionFile>(R"({
        "HostingUrl": "http://cdn.test/", "IconsPath": "pics/",
        "Games": [{"Name": "A", "WidgetRefreshRate": 12.5, "ShowDirectlyFromWidgetAndroid": true,
                   "AdvertisedGamesAndroid": [{"format": "LargeBanner", "gameName": "B"}],
                   "hostingurl": "ignored: names are case-sensitive"}]})");
    EXPECT_EQ(given.HostingUrl, "http://cdn.test/");
    EXPECT_EQ(given.IconsPath, "pics/");
    ASSERT_EQ(given.Games.size(), 1u);
    const Game& a = given.Games[0];
    EXPECT_FLOAT_EQ(a.WidgetRefreshRate, 12.5f);
    EXPECT_TRUE(a.GetShowDirectlyFromWidget());
    // The text never mentions this flag, so it reads as false beside the one that was given.
    EXPECT_FALSE(a.GetAdvertiseOnlyFirstGame());
    ASSERT_EQ(a.GetAdvertisedGames().size(), 1u);
    EXPECT_EQ(a.GetAdvertisedGames()[0].format, Advertisement::Format::LargeBanner);

    // Enumerations are written by name.
    const Json written = given;
    EXPECT_EQ(written["Games"][0]["AdvertisedGamesAndroid"][0]["format"], "LargeBanner");
    EXPECT_EQ(written["Games"][0]["Name"], "A");
}

TEST_F(RecordsTest, WrongShapesAreErrorsNotHalfReadRecords) {
    // Each text breaks one thing: the syntax, the outer type, a list given as an object, a number
    // for a string, a string for a number, a number too large for its member, a number for a flag,
    // an unknown enumeration name, an enumeration given as a number, and a string where a game
    // belongs.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"Games": {"Name": "A"}})",
        R"({"Games": [{"Name": 5}]})",
        R"({"Games": [{"AppIdInternal": "seven"}]})",
        R"({"Games": [{"AppIdInternal": 1e40}]})",
        R"({"Games": [{"ShowDirectlyFromWidgetAndroid": 1}]})",
        R"({"Games": [{"AdvertisedGamesAndroid": [{"format": "Poster"}]}]})",
        R"({"Games": [{"AdvertisedGamesAndroid": [{"format": 9}]}]})",
        R"({"Games": ["A"]})",
    };
    for (const char* text : bad)
        EXPECT_THROW(Utils::DeserializeJson<GameCollectionFile>(text), std::runtime_error) << text;
    // A date that cannot be parsed surfaces as the same exception type, so a caller needs one
    // handler for both kinds of file.
    EXPECT_THROW(Utils::DeserializeJson<AssetsCache>(R"({"cache": [{"expirationDateTime": "soon"}]})"),
                 std::runtime_error);
}

TEST_F(RecordsTest, AdvertisedGamesSkipUnknownNamesAndGamesWithoutABundle) {
    // Self lists A, B and C for Android and C again for iOS. B has no entry of its own and C has
    // an empty bundle, so each query below drops a different part of the list.
    auto file = Utils::DeserializeJson<GameCollectionFile>(R"({"Games": [
        {"Name": "Self", "PlayStoreBundle": "com.halvorn.gobblearena",
         "AdvertisedGamesAndroid": [{"gameName": "A"}, {"gameName": "B"}, {"gameName": "C"}],
         "AdvertisedGamesiOS": [{"gameName": "C"}]},
        {"Name": "A", "PlayStoreBundle": "com.a"},
        {"Name": "C", "PlayStoreBundle": ""}]})");
    Game* self = file.GetThisGame(Application::identifier);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->Name, "Self");
    // The bundle comparison is exact, including case.
    EXPECT_EQ(file.GetThisGame("COM.HALVORN.GOBBLEARENA"), nullptr);
    // C's bundle is empty too, so a plain comparison would return C here.
    EXPECT_EQ(file.GetThisGame(""), nullptr) << "an empty bundle is never this game";

    const auto listed = file.GetAdvertisedGamesListForGame(*self);
    ASSERT_EQ(listed.size(), 2u);  // B is not in the catalogue
    EXPECT_EQ(listed[1]->Name, "C");
    // This query also drops C for its empty bundle, which leaves A alone.
    const auto advertised = file.GetAdvertisedGamesForThisGame(*self);
    ASSERT_EQ(advertised.size(), 1u);
    EXPECT_EQ(advertised[0]->Name, "A");
    // Three Android entries plus one iOS entry: the lists are joined as written, with C counted
    // twice and B kept although it is unknown.
    EXPECT_EQ(self->GetAdvertisedGamesForAndroidAndiOS().size(), 4u);
}

TEST_F(RecordsTest, DownloadUrlNamesTheGameAndThisAppAsReferrer) {
    Game game;
    game.PlayStoreBundle = "com.maker.other";
    // Inside the referrer value "=" is written %3D and "&" is written %26. Unescaped, the "&"
    // would end the referrer and turn utm_medium into a separate parameter of the link.
    EXPECT_EQ(game.GetDownloadUrl(), "market://details?id=com.maker.other&referrer=utm_source%3D" +
                                         std::string(Application::identifier) +
                                         "%26utm_medium%3Dcrosspromotion");
    // The name is what follows the last slash, and a path without a slash comes back whole.
    game.IconAssetPath = "Assets/CP/icons/other.png";
    EXPECT_EQ(game.GetIconNameOnly(), "other.png");
    game.IconAssetPath = "plain.png";
    EXPECT_EQ(game.GetIconNameOnly(), "plain.png");
}

TEST_F(RecordsTest, MediaRecordRoundTripsToTheTickInThePrettyForm) {
    AssetsCache record;
    // FromParts yields whole seconds, so 1234567 ticks of 100 ns are added to fill all seven
    // fractional digits, .1234567. A format that rounded to milliseconds would fail the
    // comparisons below.
    const DateTime when =
        DateTime(DateTime::FromParts(2026, 12, 30, 9, 15, 42)->Ticks() + 1234567, DateTimeKind::Local);
    record.cache.emplace_back((dir / "icons" / "a.png").string(), when);
    record.cache.emplace_back((dir / "movie" / "b.mp4").string(), when.AddDays(1));
    const fs::path file = dir / "downloaded_assets.json";
    Utils::SaveJsonFile(file, record);

    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A line break and two spaces before the first member show that the file is indented rather
    // than written on one line.
    EXPECT_NE(text.find("\n  \"cache\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"2026-12-30T09:15:42.1234567+02:30\""), std::string::npos) << text;

    const auto back = Utils::LoadJsonFile<AssetsCache>(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->cache.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->cache[i].path, record.cache[i].path);
        // Ticks are compared because they expose a loss below one second.
        EXPECT_EQ(back->cache[i].expirationDateTime.Ticks(), record.cache[i].expirationDateTime.Ticks());
    }
    // A missing file is an empty result, not an exception.
    EXPECT_FALSE(Utils::LoadJsonFile<AssetsCache>(dir / "missing.json"));
}

TEST_F(RecordsTest, RoundTripDatesReadOtherOffsetsAsTheSameInstant) {
    // All three texts name 06:45:42 UTC: 10:45:42 less 4:00, and 09:15:42 less 2:30. Parsing
    // converts each to local time, so their ticks can be compared directly.
    const auto utc = DateTime::ParseRoundTrip("2026-12-30T06:45:42.0000000Z");
    const auto east = DateTime::ParseRoundTrip("2026-12-30T10:45:42.0000000+04:00");
    const auto local = DateTime::ParseRoundTrip("2026-12-30T09:15:42.0000000+02:30");
    ASSERT_TRUE(utc && east && local);
    EXPECT_EQ(utc->Ticks(), local->Ticks());
    EXPECT_EQ(east->Ticks(), local->Ticks());
    EXPECT_EQ(local->Kind(), DateTimeKind::Local);
    // Rejected in turn: empty text, a date without a time, month 13, eight fractional digits, a
    // one-digit offset hour, and trailing text.
    for (const char* bad : {"", "2026-12-30", "2026-13-30T00:00:00Z", "2026-12-30T09:15:42.12345678Z",
                            "2026-12-30T09:15:42+2:00", "2026-12-30T09:15:42 nonsense"})
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
}
}  // namespace
