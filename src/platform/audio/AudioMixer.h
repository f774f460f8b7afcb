// The game's mixer: exposed levels in decibels, looked up by name. The game
// mixer exposes "Master", "MusicVolume" and "EffectsVolume" (0 dB at start);
// -80 dB is silence. Levels are kept within -80..+20 dB, the range a mixer
// fader has.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioMixer {
public:
    static constexpr float kSilence = -80.0f;
    static constexpr float kMaxLevel = 20.0f;

    // The mixer every sound goes through.
    static AudioMixer& Main();

    explicit AudioMixer(std::vector<std::string> exposed = {});

    // False when no such parameter is exposed or the value is not a number.
    bool SetFloat(std::string_view name, float decibels);
    // False (and `out` untouched) when no such parameter is exposed.
    bool GetFloat(std::string_view name, float& out) const;
    bool ClearFloat(std::string_view name);  // back to 0 dB

    // Volume factor of a level: 10^(dB / 20), and exactly 0 at -80 dB.
    static float LinearFromDecibels(float decibels);
    // The player's own volume for an exposed parameter: a factor 0..1 kept
    // apart from its level, so that whatever sets the levels (the sound
    // switch, a match loading) leaves the player's choice as it was.
    bool SetPlayerVolume(std::string_view name, float factor);
    float PlayerVolume(std::string_view name) const;  // 1 when not exposed

    // Master times the named group level, each with the player's volume, as a
    // volume factor.
    float Gain(std::string_view groupParameter) const;

    void ResetLevels();  // every parameter back to 0 dB, every player volume to 1

private:
    struct Parameter {
        std::string name;
        float value = 0;
        float playerVolume = 1;
    };
    std::vector<Parameter> parameters_;
};

}  // namespace platform
