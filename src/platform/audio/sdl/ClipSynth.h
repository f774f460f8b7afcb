// The game's sounds, made by code at start-up (no sound files to ship or
// download): the chomp when a character is eaten, a roar per hero (pitch and
// growl differ), and a short cheerful music loop. Samples are 16-bit stereo
// at kRate, interleaved.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ClipSynth {
public:
    static constexpr int kRate = 44100;

    struct Clip {
        std::string name;
        std::vector<std::int16_t> samples;  // left, right, left, right...
        float seconds() const { return static_cast<float>(samples.size() / 2) / kRate; }
    };

    // "kill", "roar", "roar_<Hero>" for every hero, and "music" (a loop).
    static std::vector<Clip> All();

    static Clip Chomp();
    static Clip Roar(const std::string& name, float pitch, float growl);
    static Clip Music();
};

}  // namespace platform
