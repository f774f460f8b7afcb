// The model over a served catalogue: the rotation, the media it keeps and
// for how long, and what it does with a catalogue it cannot trust.
#include "framework/crosspromotion/CPModel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "CrossPromotionFixture.h"
#include "framework/core/config/GameConfig.h"
#include "framework/crosspromotion/Utils.h"

using namespace platform;

namespace {
using namespace Halvorn::Core::CrossPromotion;
namespace fs = std::filesystem;

class CPModelTest : public CrossPromotionFixture {
protected:
    CPModel* model() { return app->model(); }
    fs::path Data() const { return dir / "data"; }
    std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Shown(const std::string& name) {
        return StepUntil([&] {
            return Current() == name && model()->currentGame &&
                   (model()->currentGame->IconAsSprite || model()->currentGame->IsVideoEnabled);
        });
    }
    void Next() { model()->PrepareNextAdvertisement(); }
    void RotateThroughAll() {
        ASSERT_TRUE(Shown("A"));
        Next();
        ASSERT_TRUE(Shown("B"));
        Next();
        ASSERT_TRUE(Shown("C"));
    }
    AssetsCache Record() { return *Utils::LoadJsonFile<AssetsCache>(Data() / "downloaded_assets.json"); }
};

TEST_F(CPModelTest, RotatesThroughTheAdvertisedGamesWithTheirWidgetMedia) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_NO_FATAL_FAILURE(RotateThroughAll());
    EXPECT_FLOAT_EQ(model()->WidgetRefreshRate, 30);

    // A's icon, from its own address, re-encoded as JPEG.
    const std::string icon = Bytes(Data() / "icons" / "a.png");
    ASSERT_GT(icon.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(icon[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(icon[1]), 0xD8);
    // B plays its video, kept byte for byte; its icon is never fetched.
    EXPECT_EQ(Bytes(Data() / "movie" / "B.mp4"), mp4);
    EXPECT_EQ(Hits("/b/b.png"), 0);
    // C has no icon address: hosting URL + "icons/" + the name.
    EXPECT_EQ(Hits("/cdn/icons/c.png"), 1);
    EXPECT_TRUE(fs::exists(Data() / "result.txt"));

    const AssetsCache record = Record();
    ASSERT_EQ(record.cache.size(), 3u);
    EXPECT_EQ(record.cache[1].path, (Data() / "movie" / "B.mp4").string());
    EXPECT_EQ(record.cache[0].expirationDateTime, DateTime::Now().AddDays(7));

    // The next pass starts again at A, with what is already loaded.
    const int before = MediaHits();
    Next();
    EXPECT_EQ(Current(), "A");
    Next();
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(MediaHits(), before);
}

TEST_F(CPModelTest, TheCatalogueAddressIsAwsCpUrlWithTheOlderSettingAsFallback) {
    using Halvorn::Core::GameConfig;
    Serve("/games.json", ThreeGames());
    Serve("/old/games.json", ThreeGames());
    struct Case {
        std::string aws, older;
        int newHits, oldHits;  // catalogue requests at each address
    };
    for (const Case& c :
         {Case{Url("/games.json"), Url("/old/games.json"), 1, 0}, Case{"", Url("/old/games.json"), 1, 1}}) {
        GameConfig::ResetForTests();
        GameConfig::Instance().aws_cp_url = c.aws;
        GameConfig::Instance().cross_promotion.catalogue_url = c.older;
        Engine::Get().Shutdown();
        app = CPBuilder::Build(nullptr, "");
        ASSERT_NE(app, nullptr) << c.aws;
        ASSERT_TRUE(Shown("A")) << c.aws;
        EXPECT_EQ(Hits("/games.json"), c.newHits) << c.aws;
        EXPECT_EQ(Hits("/old/games.json"), c.oldHits) << c.aws;
    }
    GameConfig::ResetForTests();
}

// A file that fails is asked for again each time its game comes round: one
// request at a time, and nothing of it in the record.
TEST_F(CPModelTest, AFailingMediaFileIsTriedAgainOneRequestAtATime) {
    Serve("/games.json", ThreeGames());
    Serve("/b/b.mp4", "gone", 500, 1500);
    StartApp();
    ASSERT_TRUE(Shown("A"));
    Next();  // B: its video is asked for, the server takes its time
    ASSERT_TRUE(StepUntil([&] { return Hits("/b/b.mp4") == 1; }));
    for (int i = 0; i < 3; ++i) Next();  // C, A, and B again while the first try is out
    EXPECT_EQ(Current(), "B");
    StepUntil([] { return false; }, 2.0);  // the first try fails meanwhile
    EXPECT_EQ(Hits("/b/b.mp4"), 1) << "no second download of a file on its way";
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_TRUE(StepUntil([&] { return Hits("/b/b.mp4") == 2; })) << "the next turn tries again";
    StepUntil([] { return false; }, 2.0);
    EXPECT_FALSE(fs::exists(Data() / "movie" / "B.mp4"));
    EXPECT_FALSE(fs::exists(Data() / "movie" / "B.mp4.part"));
    for (const auto& entry : Record().cache) EXPECT_EQ(entry.path.find("B.mp4"), std::string::npos);
}

TEST_F(CPModelTest, AWeekOfReuseThenADownloadAgain) {
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_NO_FATAL_FAILURE(RotateThroughAll());
    EXPECT_EQ(MediaHits(), 3);

    AdvanceClockDays(6.9);
    Restart();
    ASSERT_NO_FATAL_FAILURE(RotateThroughAll());
    EXPECT_EQ(MediaHits(), 3) << "a second start within 7 days requests no media";
    EXPECT_EQ(Hits("/games.json"), 2) << "the catalogue is fetched on every start";

    AdvanceClockDays(0.2);
    Restart();
    Step();  // the record is tidied on the model's first frame
    EXPECT_FALSE(fs::exists(Data() / "icons" / "a.png"));
    EXPECT_FALSE(fs::exists(Data() / "movie" / "B.mp4"));
    ASSERT_NO_FATAL_FAILURE(RotateThroughAll());
    EXPECT_EQ(MediaHits(), 6);
    EXPECT_EQ(Record().cache.size(), 3u);
}

TEST_F(CPModelTest, StartDropsEntriesWithoutFilesAndNeverDeletesOutsideTheDataFolder) {
    fs::create_directories(Data() / "icons");
    const fs::path kept = Data() / "icons" / "kept.png", gone = Data() / "icons" / "gone.png";
    const fs::path outside = dir / "precious.txt";
    std::ofstream(kept) << "x";
    std::ofstream(outside) << "keep me";
    AssetsCache record;
    const DateTime future = DateTime::Now().AddDays(3), past = DateTime::Now().AddDays(-1);
    record.cache.emplace_back(kept.string(), future);
    record.cache.emplace_back(gone.string(), future);
    record.cache.emplace_back(outside.string(), past);
    record.cache.emplace_back((Data() / "icons" / ".." / ".." / "precious.txt").string(), past);
    Utils::SaveJsonFile(Data() / "downloaded_assets.json", record);

    StartApp();  // no catalogue served: only the tidying runs
    Step();
    const AssetsCache after = Record();
    ASSERT_EQ(after.cache.size(), 1u);
    EXPECT_EQ(after.cache[0].path, kept.string());
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(outside));

    // A record that is not JSON starts over empty.
    std::ofstream(Data() / "downloaded_assets.json") << "{ broken";
    Restart();
    Step();
    EXPECT_TRUE(Record().cache.empty());
}

TEST_F(CPModelTest, NothingToAdvertiseLeavesNoCurrentGame) {
    Serve("/games.json", Catalogue("", R"({"Name": "A", "PlayStoreBundle": "com.maker.a"})", Url("/cdn/")));
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return Hits("/games.json") == 1 && model()->gamesToAdvertise; }));
    Step(10);
    EXPECT_TRUE(model()->gamesToAdvertise->empty());
    EXPECT_EQ(model()->currentGame, nullptr);
    Next();
    EXPECT_EQ(model()->currentGame, nullptr);
    EXPECT_EQ(MediaHits(), 0);
}

TEST_F(CPModelTest, ShowingDirectlyFromTheWidgetRotatesTheFirstGameOnly) {
    Serve("/games.json", ThreeGames(true));
    StartApp();
    ASSERT_TRUE(Shown("A"));
    EXPECT_TRUE(model()->ShowDirectlyFromWidget);
    for (int i = 0; i < 4; ++i) {
        Next();
        EXPECT_EQ(Current(), "A");
    }
    EXPECT_EQ(MediaHits(), 1);
}

TEST_F(CPModelTest, CataloguesThatCannotBeReadAdvertiseNothing) {
    struct Case {
        std::string body;
        int status;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"<html>not json</html>", 200, "Datafile parse error"},
        {R"({"Games": [{"Name": 7}]})", 200, "Datafile parse error"},
        {R"({"Games": "everything"})", 200, "Datafile parse error"},
        {R"({"Games": [{"Name": "Other", "PlayStoreBundle": "com.other"}]})", 200, "Datafile parse error"},
        {"missing", 404, "Datafile download error: "},
        {std::string(CPModel::kMaxCatalogueBytes + 10, ' '), 200, "Datafile download error: "},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Serve("/games.json", cases[i].body, cases[i].status);
        Log::ClearRecent();
        Restart();
        const auto logged = [&] {
            for (const auto& line : LogLines())
                if (line.find("CPModel> " + cases[i].logged) != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(StepUntil(logged)) << i << ": " << cases[i].logged;
        Step(3);
        EXPECT_EQ(model()->currentGame, nullptr) << i;
    }
    EXPECT_EQ(MediaHits(), 0);
}

TEST_F(CPModelTest, HostileNamesNeverWriteOutsideTheirMediaFolder) {
    const std::string games = R"(
        {"Name": "Up", "PlayStoreBundle": "com.up", "IconName": "../../../escape.png", "IconUrl": ")" +
                              Url("/h/") + R"("},
        {"Name": "../../movie-escape", "PlayStoreBundle": "com.mv", "VideoIconUrl": ")" +
                              Url("/h/v.mp4") + R"("},
        {"Name": "Abs", "PlayStoreBundle": "com.abs", "IconName": "/tmp/abs.png", "IconUrl": ")" +
                              Url("/h/") + R"("},
        {"Name": "Nul", "PlayStoreBundle": "com.nul", "IconName": "a\u0000b.png", "IconUrl": ")" +
                              Url("/h/") + R"("},
        {"Name": "Ok", "PlayStoreBundle": "com.ok", "IconName": "ok.png", "IconUrl": ")" +
                              Url("/h/") + R"("})";
    const std::string self =
        R"(, "AdvertisedGamesAndroid": [{"gameName": "Up"}, {"gameName": "../../movie-escape"},
        {"gameName": "Abs"}, {"gameName": "Nul"}, {"gameName": "Ok"}])";
    Serve("/games.json", Catalogue(self, games, Url("/cdn/")));
    Serve("/h/ok.png", png);
    Serve("/h/v.mp4", mp4);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return Hits("/games.json") == 1 && model()->gamesToAdvertise; }));
    for (int i = 0; i < 4; ++i) {
        Step(3);
        EXPECT_FALSE(model()->currentGame && model()->currentGame->IconAsSprite) << Current();
        Next();
    }
    ASSERT_TRUE(Shown("Ok"));
    EXPECT_EQ(MediaHits(), 1) << "nothing is even requested for an unsafe name";
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto rel = fs::relative(entry.path(), Data());
        EXPECT_NE(*rel.begin(), "..") << entry.path();
    }
    EXPECT_FALSE(fs::exists("/tmp/abs.png"));
    EXPECT_FALSE(fs::exists(Data() / "icons" / "../../../escape.png"));
    EXPECT_FALSE(fs::exists(Data() / "movie" / "../../movie-escape.mp4"));
}

TEST_F(CPModelTest, PicturesAndVideosThatDoNotDecodeAreNotKept) {
    Serve("/a/a.png", "this is not a picture");
    Serve("/b/b.mp4", "this is not a video");
    Serve("/games.json", ThreeGames());
    StartApp();
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& line : LogLines())
            if (line.find("not a picture we can read") != std::string::npos) return true;
        return false;
    }));
    EXPECT_EQ(Current(), "A");
    EXPECT_FALSE(model()->currentGame->IconAsSprite);
    EXPECT_FALSE(fs::exists(Data() / "icons" / "a.png"));
    // B's file does not play: the widget falls back to B's icon.
    Next();
    ASSERT_TRUE(StepUntil([&] { return model()->currentGame->IconAsSprite != nullptr; }));
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(model()->currentGame->IsVideoEnabled);
    EXPECT_EQ(Hits("/b/b.png"), 1);
    EXPECT_FALSE(fs::exists(Data() / "movie" / "B.mp4"));
}
}  // namespace
