// The mixer levels over scene changes and match loading.
#include "progression/menu/AudioController.h"

#include <gtest/gtest.h>

#include "game/GameStateManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Fails the running test if the mixer has no "Master" parameter, so the starting 1.0 cannot pass
// for a real level.
float Master() {
    float level = 1.0f;
    EXPECT_TRUE(AudioMixer::Main().GetFloat("Master", level));
    return level;
}

class AudioControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::UseMemoryOnly();
        for (const char* scene : {"main", "Arena"})
            if (!SceneManager::Has(scene)) SceneManager::Register(scene, -1, [] {});
        // A level that differs from silence, so a restored volume can be told from a muted one.
        PlayerPrefs::SetFloat("Master", -6.0f);
    }
};

// A match that starts loading is silent until its scene comes up.
TEST_F(AudioControllerTest, AMatchLoadingIsMutedUntilTheNextScene) {
    for (const int sound : {1, 0}) {
        // The framework has already run SetUp once, so each pass tears down first and sets up
        // again. That leaves exactly one set-up for the framework's own TearDown.
        TearDown();
        SetUp();
        PlayerPrefs::SetInt("Sound", sound);
        GameObject::Create("Audio")->AddComponent<AudioController>();
        Step();
        EXPECT_FLOAT_EQ(Master(), sound ? -6.0f : AudioMixer::kSilence);
        // Muting happens inside Raise; the check below needs no frame in between.
        GameStateManager::OnLevelLoading.Raise();
        EXPECT_FLOAT_EQ(Master(), AudioMixer::kSilence) << "sound " << sound;
        Step(5);
        EXPECT_FLOAT_EQ(Master(), AudioMixer::kSilence) << "still loading";
        SceneManager::LoadScene("Arena");
        Step();
        EXPECT_FLOAT_EQ(Master(), sound ? -6.0f : AudioMixer::kSilence) << "sound " << sound;
    }
}
}  // namespace
