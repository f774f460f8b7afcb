#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* Make(float duration, float lifetime) {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();  // plays on enable
        ps->duration = duration;
        ps->startLifetime = lifetime;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysUntilTheLastParticleHasLivedInGameTime) {
    ParticleSystem* ps = Make(1.0f, 0.5f);
    Time::setTimeScale(2);
    StepSeconds(0.45);  // 0.9 s of game time
    EXPECT_TRUE(ps->isEmitting());
    StepSeconds(0.1);  // 1.1 s
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.25);  // 1.6 s
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    ps->Stop();  // particles already out live on
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayingAgainWhileRunningKeepsTheTimeline) {
    ParticleSystem* ps = Make(1.0f, 0.0f);
    StepSeconds(0.5);
    ps->Play();
    StepSeconds(0.6);
    EXPECT_FALSE(ps->isPlaying());
    ps->loop = true;
    ps->Play();
    StepSeconds(10);
    EXPECT_TRUE(ps->isEmitting());
}
}  // namespace
