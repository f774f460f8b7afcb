#include "support/EngineFixture.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

void EngineFixture::SetUp() {
    Engine::Get().Shutdown();
    Random::InitState(1234);
    PlayerPrefs::UseMemoryOnly();
    // Engine-wide state of the data components must not leak between tests.
    Input::Reset();
    Screen::ResetToHeadless();
    AudioMixer::Main().ResetLevels();
    AudioListener::Reset();
    AudioClips::Clear();
    RenderTexture::Clear();
    VideoPlayer::SetProbe({});
}

void EngineFixture::TearDown() { Engine::Get().Shutdown(); }

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Engine::Get().Frame(dt);
}

void EngineFixture::StepSeconds(double seconds, float dt) {
    const double end = Time::realtimeSinceStartup() + seconds - 1e-9;
    while (Time::realtimeSinceStartup() < end) Engine::Get().Frame(dt);
}
