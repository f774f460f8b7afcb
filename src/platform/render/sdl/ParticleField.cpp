#include "platform/render/sdl/ParticleField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Unit(std::uint32_t x) { return static_cast<float>(Mix(x) & 0xffffffU) / 16777216.0f; }
}  // namespace

std::uint32_t ParticleField::SeedOf(const ParticleSystem& ps) {
    // The object's slot is the same from run to run, so screenshots are too.
    return Mix(ps.gameObject()->slot() * 2654435761U + 0x9e3779b9U);
}

ParticleField::Span ParticleField::Alive(const ParticleSystem& ps) {
    Span s;
    s.t = ps.time();
    s.burst = std::max(ps.burstCount, 0);
    s.rate = ps.emissionRate;
    if (!(s.rate > 0)) return s;
    const float life = std::max(ps.startLifetime, 0.001f);
    // While it emits the stream reaches up to now; after that up to the end of
    // its duration (an effect stopped early is taken as having run its course).
    const float emitEnd =
        ps.isEmitting() ? s.t : (ps.loop ? std::max(s.t - life, 0.0f) : std::min(s.t, ps.duration));
    s.last = static_cast<int>(std::floor(emitEnd * s.rate));
    s.first = std::max(0, static_cast<int>(std::ceil((s.t - life) * s.rate)));
    s.last = std::min(s.last, s.first + std::max(ps.maxParticles, 0) - 1);
    return s;
}

Vec3 ParticleField::Offset(std::uint32_t seed, int index, float age, float lifetime, float speed) {
    const auto k = static_cast<std::uint32_t>(index) * 747796405U + seed;
    // Mostly upwards and outwards, as a puff rises.
    const float azimuth = 2 * math::kPi * Unit(k);
    const float up = 0.15f + 0.85f * Unit(k ^ 0x68e31da4U);
    const float side = std::sqrt(std::max(0.0f, 1 - up * up));
    const Vec3 dir{side * std::cos(azimuth), up, side * std::sin(azimuth)};
    const float v = speed * (0.45f + 0.55f * Unit(k ^ 0xb5297a4dU));
    // Air drag: fast at first, slowing down, never further than v * life / 3.
    const float l = std::max(lifetime, 0.001f);
    const float travelled = v * l / 3.0f * (1.0f - std::exp(-3.0f * age / l));
    return dir * travelled;
}

ParticleField::Particle ParticleField::Make(const ParticleSystem& ps, std::uint32_t seed, int index,
                                            float age) {
    const Transform* t = ps.transform();
    const float scale = std::fabs(t->lossyScale().x);
    const float life = std::max(ps.startLifetime, 0.001f);
    const float f = std::clamp(age / life, 0.0f, 1.0f);
    Particle p;
    // Big effects (a building's smoke) grow less than their scale says, or a
    // puff would swallow the screen; their order of size stays.
    const float spread = std::pow(std::max(scale, 1e-3f), 0.6f);
    p.position = t->position() + Offset(seed, index, age, life, ps.startSpeed) * spread;
    p.size = std::pow(std::max(ps.startSize * scale, 1e-3f), 0.6f) * (0.3f + 0.7f * (1 - f)) * 0.35f;
    // Puffs, not pebbles: see-through from the start, gone by the end of their life.
    p.color = ps.startColor.WithAlpha(ps.startColor.a * 0.5f * (1 - f * f));
    return p;
}

}  // namespace platform
