/*
 * Takes the player through preparing, playing, ending and looping without any real video: the clip
 * is a line of text, and a replaceable static probe supplies the size and length. The callbacks
 * append to one list of events, so a test can compare both which ones came and in what order.
 * Prepare and Play only make a request that a later update carries out, so the tests step the
 * engine before they look at the result.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
class VideoPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("gobble_video_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        clip = (dir / "promo.mp4").string();
        std::ofstream(clip) << "not really a video";
        player = GameObject::Create("Widget video")->AddComponent<VideoPlayer>();
        // The three closures capture the fixture itself, so they may only fire while the test
        // object is alive.
        player->prepareCompleted.Add(
            Delegate<VideoPlayer*>::Closure([this](VideoPlayer*) { events.push_back("prepared"); }));
        player->errorReceived.Add(Delegate<VideoPlayer*, const std::string&>::Closure(
            [this](VideoPlayer*, const std::string& e) { events.push_back("error: " + e); }));
        player->loopPointReached.Add(
            Delegate<VideoPlayer*>::Closure([this](VideoPlayer*) { events.push_back("end"); }));
        Step();  // started
    }
    void TearDown() override {
        // The probe is static: one set by a test would otherwise answer for the clips of the next.
        VideoPlayer::SetProbe({});
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }

    std::filesystem::path dir;
    std::string clip;
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PreparesAnExistingFileOnTheNextUpdate) {
    VideoPlayer::SetProbe([](const std::string&) { return VideoPlayer::Info{1280, 720, 2.0}; });
    player->url = "file://" + clip;
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    Step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->width(), 1280);
    EXPECT_EQ(player->height(), 720);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared"}));
}

TEST_F(VideoPlayerTest, UrlsThatNameNoFileFailThroughTheErrorCallback) {
    // An empty url, a missing path, a web address and a folder: none of them is a file that can be
    // opened.
    const std::vector<std::string> urls{"", "/no/such/file.mp4", "https://example.com/promo.mp4",
                                        dir.string()};
    for (const std::string& url : urls) {
        events.clear();
        // Stop and the cleared list give each url a clean start, so exactly one error is expected
        // per round.
        player->Stop();
        player->url = url;
        player->Play();
        Step();
        EXPECT_FALSE(player->isPrepared()) << url;
        EXPECT_FALSE(player->isPlaying()) << url;
        EXPECT_EQ(events, (std::vector<std::string>{"error: Cannot open video: " + url})) << url;
    }
    // A file the probe does not recognise as a video fails the same way.
    VideoPlayer::SetProbe([](const std::string&) { return std::optional<VideoPlayer::Info>(); });
    // The clip does exist this time, so the single event can only come from the probe's empty
    // answer.
    events.clear();
    player->url = clip;
    player->Prepare();
    Step();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(player->isPrepared());
}

TEST_F(VideoPlayerTest, PlaysForItsLengthThenStopsOrLoops) {
    VideoPlayer::SetProbe([](const std::string&) { return VideoPlayer::Info{640, 360, 1.0}; });
    player->url = clip;
    player->Play();  // prepares first
    Step();
    EXPECT_TRUE(player->isPlaying());
    // 1.1 s is just past the probed length of 1 s, enough for one end and no more.
    StepSeconds(1.1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"}));

    player->isLooping = true;
    player->Play();
    // 2.6 s of a 1 s clip pass the end at 1 s and at 2 s. With the two earlier events that makes
    // four; the url is unchanged, so no second "prepared" is added.
    StepSeconds(2.6);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(events.size(), 4u);  // two more ends

    // Another url needs a preparation of its own.
    const std::string other = (dir / "other.mp4").string();
    std::ofstream(other) << "x";
    // The new url makes the player unprepared at once, but the request to play carries over: it is
    // playing two frames later without another call to Play.
    player->url = other;
    EXPECT_FALSE(player->isPrepared());
    Step(2);
    EXPECT_TRUE(player->isPlaying());
}
}  // namespace
