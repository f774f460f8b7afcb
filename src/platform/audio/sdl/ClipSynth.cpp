#include "platform/audio/sdl/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {
constexpr float kTau = 6.28318530718f;

struct Noise {  // a fixed sequence: the same sounds on every start
    std::uint32_t state = 0x1234567u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * ClipSynth::kRate), 0.0f);
}

// Mono float to stereo 16-bit, peak-normalised to `peak`.
ClipSynth::Clip Finish(std::string name, const std::vector<float>& mono, float peak) {
    float top = 1e-6f;
    for (float v : mono) top = std::max(top, std::fabs(v));
    ClipSynth::Clip clip{std::move(name), {}};
    clip.samples.reserve(mono.size() * 2);
    for (float v : mono) {
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v / top * peak, -1.0f, 1.0f) * 32767.0f));
        clip.samples.push_back(s);
        clip.samples.push_back(s);
    }
    return clip;
}

float Envelope(float t, float attack, float length) {
    if (t < attack) return t / attack;
    const float rest = std::max(length - attack, 1e-4f);
    const float f = std::clamp((t - attack) / rest, 0.0f, 1.0f);
    return (1 - f) * (1 - f);
}

// A one-pole low-pass, for taking the fizz off noise and saw waves.
struct LowPass {
    float a, y = 0;
    explicit LowPass(float cutoff) : a(1 - std::exp(-kTau * cutoff / ClipSynth::kRate)) {}
    float operator()(float x) { return y += a * (x - y); }
};

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}
}  // namespace

ClipSynth::Clip ClipSynth::Chomp() {
    // Two bites: a falling square "gulp" with a crunch of noise on each.
    std::vector<float> out = Silence(0.34f);
    Noise noise;
    LowPass crunch(2500);
    for (int bite = 0; bite < 2; ++bite) {
        const float start = 0.15f * static_cast<float>(bite), length = 0.16f;
        float phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate - start;
            if (t < 0 || t > length) continue;
            const float f = 520.0f * std::exp(-t * 9.0f) + 110.0f;
            phase += f / kRate;
            const float square = std::fmod(phase, 1.0f) < 0.5f ? 0.6f : -0.6f;
            const float env = Envelope(t, 0.006f, length);
            out[i] += (square * 0.55f + crunch(noise.Next()) * 0.9f) * env;
        }
    }
    return Finish("kill", out, 0.8f);
}

ClipSynth::Clip ClipSynth::Roar(const std::string& name, float pitch, float growl) {
    const float length = 0.95f;
    std::vector<float> out = Silence(length);
    Noise noise;
    LowPass body(900 * pitch), rumble(300);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Rises, holds, drops: the shape of a cartoon roar.
        const float glide = 1.0f + 0.35f * std::sin(std::min(t / length, 1.0f) * 3.14159f);
        const float vibrato = 1.0f + 0.04f * std::sin(kTau * 7.5f * t);
        phase += 95.0f * pitch * glide * vibrato / kRate;
        const float saw = 2.0f * std::fmod(phase, 1.0f) - 1.0f;
        const float rough = rumble(noise.Next()) * growl * 3.0f;
        out[i] = body(saw + rough) * Envelope(t, 0.06f, length);
    }
    return Finish(name, out, 0.85f);
}

ClipSynth::Clip ClipSynth::Music() {
    // Eight bars at 128 beats a minute over I-vi-IV-V in C: bass, a soft
    // arpeggio, kick and hats. Whole bars, so the loop closes seamlessly.
    constexpr float kBeat = 60.0f / 128.0f;
    constexpr int kBars = 8;
    const float length = kBeat * 4 * kBars;
    std::vector<float> out = Silence(length);
    const std::array<std::array<int, 3>, 4> chords{{{-9, -5, -2}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}};
    const std::array<int, 4> roots{-21, -12, -16, -14};  // C2 A2 F2 G2 from A4
    Noise noise;
    LowPass hatFilter(7000), padFilter(1800);
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const int bar = static_cast<int>(t / (kBeat * 4)) % kBars;
        const auto chord = static_cast<std::size_t>(bar % 4);
        const float inBeat = std::fmod(t, kBeat);
        const int beat = static_cast<int>(t / kBeat);
        // Bass: a plucked triangle on every beat.
        const float fb = Note(roots[chord]);
        const float tri = 2.0f * std::fabs(2.0f * std::fmod(t * fb, 1.0f) - 1.0f) - 1.0f;
        float v = tri * 0.32f * std::exp(-inBeat * 5.0f);
        // Arpeggio: eighth notes up the chord an octave higher.
        const float eighth = kBeat / 2;
        const int step = static_cast<int>(t / eighth);
        const float inEighth = std::fmod(t, eighth);
        const float fa = Note(chords[chord][static_cast<std::size_t>(step % 3)] + 12);
        const float pulse = std::fmod(t * fa, 1.0f) < 0.3f ? 1.0f : -0.4f;
        v += padFilter(pulse) * 0.16f * std::exp(-inEighth * 9.0f);
        // Kick on beats one and three, hats off the beat.
        if (beat % 2 == 0)
            v += std::sin(kTau * (50.0f + 90.0f * std::exp(-inBeat * 30.0f)) * inBeat) * 0.5f *
                 std::exp(-inBeat * 9.0f);
        const float hat = noise.Next() - hatFilter(noise.Next());
        if (std::fmod(t + eighth, kBeat) < eighth) v += hat * 0.05f * std::exp(-inEighth * 40.0f);
        out[i] = v;
    }
    // A few milliseconds of fade at both ends keep the seam from clicking.
    const std::size_t fade = kRate / 200;
    for (std::size_t i = 0; i < fade && i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[n - 1 - i] *= g;
    }
    return Finish("music", out, 0.55f);
}

std::vector<ClipSynth::Clip> ClipSynth::All() {
    std::vector<Clip> clips;
    clips.push_back(Chomp());
    clips.push_back(Roar("roar", 1.0f, 0.35f));
    // Every hero sounds like itself: higher for the small ones, rougher for
    // the monsters. In roster order.
    static const std::array<const char*, 11> heroes{"Drinker", "Fat_Zombie", "Gunner", "Mask",
                                                    "Medic",   "Monster",    "Rat",    "Soldier",
                                                    "Thak",    "Chicken",    "Boy"};
    static const std::array<float, 11> pitch{1.0f, 0.7f, 1.05f, 0.95f, 1.15f, 0.6f,
                                             1.6f, 1.0f, 0.8f,  1.9f,  1.35f};
    static const std::array<float, 11> growl{0.4f,  0.6f, 0.3f,  0.35f, 0.2f, 0.8f,
                                             0.25f, 0.3f, 0.55f, 0.15f, 0.2f};
    for (std::size_t i = 0; i < heroes.size(); ++i)
        clips.push_back(Roar(std::string("roar_") + heroes[i], pitch[i], growl[i]));
    clips.push_back(Music());
    return clips;
}

}  // namespace platform
