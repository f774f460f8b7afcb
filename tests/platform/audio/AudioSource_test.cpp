#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioClips::SetLength("roar", 2.0f);
        source = GameObject::Create("Hero")->AddComponent<AudioSource>();
        source->clip = "roar";
    }
    void TearDown() override {
        AudioClips::Clear();
        EngineFixture::TearDown();
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    Time::setTimeScale(2);  // the match clock does not speed sound up
    source->Play();
    StepSeconds(1.9);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->pitch = 2;  // twice as fast: half as long
    source->Play();
    StepSeconds(1.1);
    EXPECT_FALSE(source->isPlaying());

    source->clip = "unregistered";  // one second
    source->pitch = 1;
    source->Play();
    StepSeconds(0.9);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPausesAndStopsWhenSwitchedOff) {
    source->loop = true;
    source->Play();
    StepSeconds(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 0.05f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    StepSeconds(3);
    source->UnPause();
    EXPECT_NEAR(source->time(), 1.0f, 0.05f);  // picks up where it was

    const auto count = source->playCount();
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), count);
}
}  // namespace
