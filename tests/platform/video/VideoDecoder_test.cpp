#include "platform/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/video/VideoFrames.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineFixture.h"
#include "support/TestMedia.h"

using namespace platform;

namespace {
namespace fs = std::filesystem;

class VideoDecoderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() /
              ("gobble_decoder_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        clip = dir / "promo.mp4";
        ASSERT_TRUE(TestMedia::WriteMp4(clip, 64, 48, 30, 15));  // two seconds
    }
    void TearDown() override {
        VideoPlayer::SetFrameDecoding(false);
        VideoFrames::Clear();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    fs::path dir, clip;
};

TEST_F(VideoDecoderTest, ReadsTheHeaderAndEveryFrameThenRewinds) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(clip.string())) << decoder.error();
    EXPECT_EQ(decoder.info().width, 64);
    EXPECT_EQ(decoder.info().height, 48);
    EXPECT_DOUBLE_EQ(decoder.info().frameRate, 15);
    EXPECT_EQ(decoder.info().frameCount, 30);
    EXPECT_NEAR(decoder.info().length, 2.0, 0.1);

    std::vector<std::uint8_t> first, rgba;
    int frames = 0;
    while (decoder.NextFrame(rgba)) {
        if (frames++ == 0) first = rgba;
    }
    EXPECT_EQ(frames, 30);
    ASSERT_EQ(first.size(), 64u * 48 * 4);
    EXPECT_NE(first, rgba) << "the picture moves";
    ASSERT_TRUE(decoder.Rewind());
    ASSERT_TRUE(decoder.NextFrame(rgba));
    EXPECT_EQ(rgba, first);
}

TEST_F(VideoDecoderTest, RefusesWhatIsNotAPlayableVideo) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.mp4", ""},
        {"text.mp4", "not really a video"},
        {"picture.mp4", TestMedia::Png(8, 8)},
        {"cut.mp4", TestMedia::Mp4(64, 48, 10, 15).substr(0, 300)},
        // A playlist would make FFmpeg fetch other sources.
        {"list.mp4", "#EXTM3U\n#EXTINF:1,\nfile:///etc/hostname\n"},
    };
    for (const auto& [name, bytes] : files) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        VideoDecoder decoder;
        EXPECT_FALSE(decoder.Open((dir / name).string())) << name;
        EXPECT_FALSE(decoder.error().empty()) << name;
        EXPECT_FALSE(VideoDecoder::Probe((dir / name).string())) << name;
    }
    EXPECT_FALSE(VideoDecoder::Probe((dir / "missing.mp4").string()));
}

TEST_F(VideoDecoderTest, PlayerReadsTheRealSizeAndDecodesOnlyWhenAsked) {
    auto* player = GameObject::Create("Player")->AddComponent<VideoPlayer>();
    player->targetTexture = "CP/Video";
    player->url = clip.string();
    player->isLooping = true;
    player->Play();
    Step();
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->height(), 48);
    EXPECT_EQ(player->frameCount(), 30);
    StepSeconds(0.5);
    EXPECT_NEAR(player->frame(), 7, 1);
    EXPECT_EQ(VideoFrames::Find("CP/Video"), nullptr) << "headless decodes nothing";

    VideoPlayer::SetFrameDecoding(true);
    Step();
    const VideoFrame* frame = VideoFrames::Find("CP/Video");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 64);
    EXPECT_EQ(frame->height, 48);
    const auto serial = frame->serial;
    StepSeconds(2.2);  // past the end: the loop starts again
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->frame(), 15);
    ASSERT_NE(VideoFrames::Find("CP/Video"), nullptr);
    EXPECT_NE(VideoFrames::Find("CP/Video")->serial, serial);
    player->Stop();
    EXPECT_EQ(VideoFrames::Find("CP/Video"), nullptr);
}
}  // namespace
