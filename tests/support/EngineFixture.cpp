#include "support/EngineFixture.h"

#include "platform/prefs/PlayerPrefs.h"

void EngineFixture::SetUp() {
    Engine::Get().Shutdown();
    Random::InitState(1234);
    PlayerPrefs::UseMemoryOnly();
}

void EngineFixture::TearDown() { Engine::Get().Shutdown(); }

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Engine::Get().Frame(dt);
}

void EngineFixture::StepSeconds(double seconds, float dt) {
    const double end = Time::realtimeSinceStartup() + seconds - 1e-9;
    while (Time::realtimeSinceStartup() < end) Engine::Get().Frame(dt);
}
