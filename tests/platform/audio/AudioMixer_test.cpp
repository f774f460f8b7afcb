#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class AudioMixerTest : public EngineFixture {
protected:
    void TearDown() override {
        AudioMixer::Main().ResetLevels();
        AudioListener::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(AudioMixerTest, ExposesTheGameLevelsInDecibels) {
    AudioMixer& mixer = AudioMixer::Main();
    struct Case {
        const char* name;
        float set;
        bool accepted, exposed;
        float stored;
    };
    const Case cases[] = {
        {"Master", -80, true, true, -80},  // the sound switch's silence
        {"MusicVolume", -12.5f, true, true, -12.5f},
        {"EffectsVolume", 0, true, true, 0},
        {"Master", -200, true, true, -80},  // a fader stops at its ends
        {"MusicVolume", 35, true, true, 20},
        {"EffectsVolume", NAN, false, true, 0},  // keeps its level
        {"master", -10, false, false, 0},        // names are exact
        {"Ambience", -10, false, false, 0},
    };
    for (const Case& c : cases) {
        mixer.ResetLevels();
        EXPECT_EQ(mixer.SetFloat(c.name, c.set), c.accepted) << c.name << " " << c.set;
        float read = 123;
        EXPECT_EQ(mixer.GetFloat(c.name, read), c.exposed) << c.name;
        EXPECT_EQ(read, c.exposed ? c.stored : 123) << c.name << " " << c.set;
    }
}

TEST_F(AudioMixerTest, LevelsBecomeVolumeFactors) {
    EXPECT_EQ(AudioMixer::LinearFromDecibels(-80), 0);  // silence is silence, not 0.0001
    EXPECT_FLOAT_EQ(AudioMixer::LinearFromDecibels(0), 1);
    EXPECT_FLOAT_EQ(AudioMixer::LinearFromDecibels(-20), 0.1f);
    EXPECT_NEAR(AudioMixer::LinearFromDecibels(-6), 0.501f, 1e-3f);

    // A source's loudness: its volume, the listener's master volume, the
    // mixer's master and its group's level.
    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    source->volume = 0.5f;
    AudioListener::setVolume(0.8f);
    AudioMixer::Main().SetFloat("EffectsVolume", -20);
    AudioMixer::Main().SetFloat("MusicVolume", -80);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f * 0.8f * 0.1f);
    source->group = AudioSource::Group::Music;
    EXPECT_EQ(source->EffectiveVolume(), 0);
    source->group = AudioSource::Group::Master;
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.4f);
    AudioMixer::Main().SetFloat("Master", -80);  // sound switched off
    EXPECT_EQ(source->EffectiveVolume(), 0);
}
// The player's volumes sit on top of the levels: a level set by the sound
// switch or a match loading leaves them, and they are kept within 0..1.
TEST_F(AudioMixerTest, PlayerVolumesMultiplyTheLevelsAndOutliveThem) {
    AudioMixer& mixer = AudioMixer::Main();
    EXPECT_TRUE(mixer.SetPlayerVolume("MusicVolume", 0.5f));
    EXPECT_TRUE(mixer.SetPlayerVolume("Master", 3));  // pinned at full
    EXPECT_FALSE(mixer.SetPlayerVolume("Ambience", 0.5f));
    EXPECT_FALSE(mixer.SetPlayerVolume("Master", NAN));
    EXPECT_FLOAT_EQ(mixer.PlayerVolume("Master"), 1);
    mixer.SetFloat("MusicVolume", -20);
    EXPECT_FLOAT_EQ(mixer.Gain("MusicVolume"), 0.05f);
    mixer.SetFloat("Master", AudioMixer::kSilence);
    EXPECT_EQ(mixer.Gain("MusicVolume"), 0);
    mixer.SetFloat("Master", 0);
    EXPECT_FLOAT_EQ(mixer.Gain("MusicVolume"), 0.05f);
    EXPECT_FLOAT_EQ(mixer.Gain("EffectsVolume"), 1);
    mixer.SetPlayerVolume("Master", 0);
    EXPECT_EQ(mixer.Gain(""), 0);
}
}  // namespace
