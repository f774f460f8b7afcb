// The particles of an effect at this moment, worked out from its timeline
// alone: the burst at the start, then a steady stream while it emits, each
// particle flying out on its own fixed direction and fading over its life.
// Nothing is stored between frames and no game random number is drawn, so
// drawing an effect can never change a run.
#pragma once
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace platform {

class ParticleSystem;

class ParticleField {
public:
    struct Particle {
        Vec3 position;
        float size;
        Color color;
    };
    static constexpr int kMaxDrawn = 200;  // per effect

    // Calls visit(const Particle&) for every live particle of the effect.
    template <typename Visit>
    static void ForEach(const ParticleSystem& ps, Visit&& visit);

    // Where particle `index` of an effect with `seed` is `age` seconds into a
    // life of `lifetime`, leaving at `speed`; for a unit-sized effect at the origin.
    static Vec3 Offset(std::uint32_t seed, int index, float age, float lifetime, float speed);

private:
    struct Span {
        int first = 0, last = -1;  // stream particles alive now, inclusive
        float rate = 0;
        int burst = 0;
        float t = 0;
    };
    static Span Alive(const ParticleSystem& ps);
    static std::uint32_t SeedOf(const ParticleSystem& ps);
    static Particle Make(const ParticleSystem& ps, std::uint32_t seed, int index, float age);
};

}  // namespace platform

#include "platform/render/ParticleSystem.h"

namespace platform {

template <typename Visit>
void ParticleField::ForEach(const ParticleSystem& ps, Visit&& visit) {
    if (!ps.isPlaying()) return;
    const Span s = Alive(ps);
    const std::uint32_t seed = SeedOf(ps);
    int drawn = 0;
    const float life = ps.startLifetime > 0 ? ps.startLifetime : 0.001f;
    if (s.t < life)
        for (int i = 0; i < s.burst && drawn < kMaxDrawn; ++i, ++drawn) visit(Make(ps, seed, -1 - i, s.t));
    for (int k = s.last; k >= s.first && drawn < kMaxDrawn; --k, ++drawn)
        visit(Make(ps, seed, k, s.t - static_cast<float>(k) / s.rate));
}

}  // namespace platform
