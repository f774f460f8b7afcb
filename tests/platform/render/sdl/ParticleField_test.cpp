// How many particles an effect shows, and where, from its timeline alone.
#include "platform/render/sdl/ParticleField.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
class ParticleFieldTest : public EngineFixture {
protected:
    ParticleSystem* Effect(int burst, float rate, float duration, float lifetime) {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->burstCount = burst;
        ps->emissionRate = rate;
        ps->duration = duration;
        ps->startLifetime = lifetime;
        return ps;
    }
    static int Count(const ParticleSystem& ps) {
        int n = 0;
        ParticleField::ForEach(ps, [&](const ParticleField::Particle&) { ++n; });
        return n;
    }
};
}  // namespace

TEST_F(ParticleFieldTest, BurstThenStreamThenNothing) {
    const ParticleSystem& puff = *Effect(20, 0, 0.5f, 1.0f);
    const ParticleSystem& stream = *Effect(0, 10, 2.0f, 0.5f);
    Step();
    EXPECT_EQ(Count(puff), 20);
    StepSeconds(1.0);  // past the puff's life
    EXPECT_EQ(Count(puff), 0);
    // A steady stream shows the particles of the last lifetime: rate x life.
    EXPECT_NEAR(Count(stream), 5, 1);
    StepSeconds(2.0);  // emission over and the last ones gone
    EXPECT_EQ(Count(stream), 0);
}

TEST_F(ParticleFieldTest, CappedAndTheSameEveryTime) {
    ParticleSystem& big = *Effect(5000, 0, 1, 1);
    Step();
    EXPECT_EQ(Count(big), ParticleField::kMaxDrawn);
    // Particles fly out and slow down, never further than speed x life / 3.
    const Vec3 early = ParticleField::Offset(7, 3, 0.1f, 1, 6),
               late = ParticleField::Offset(7, 3, 0.9f, 1, 6);
    EXPECT_GT(glm::length(late), glm::length(early));
    EXPECT_LE(glm::length(late), 6.0f / 3 + 1e-4f);
    EXPECT_EQ(ParticleField::Offset(7, 3, 0.5f, 1, 6), ParticleField::Offset(7, 3, 0.5f, 1, 6));
    EXPECT_NE(ParticleField::Offset(7, 3, 0.5f, 1, 6), ParticleField::Offset(7, 4, 0.5f, 1, 6));
    big.Stop(true);
    EXPECT_EQ(Count(big), 0);
}
