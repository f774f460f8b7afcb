#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer({"Master", "MusicVolume", "EffectsVolume"});
    return mixer;
}

AudioMixer::AudioMixer(std::vector<std::string> exposed) {
    for (auto& n : exposed) parameters_.push_back({std::move(n), 0});
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (std::isnan(decibels)) return false;
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.value = std::clamp(decibels, kSilence, kMaxLevel);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) {
            out = p.value;
            return true;
        }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view name) { return SetFloat(name, 0); }

float AudioMixer::LinearFromDecibels(float decibels) {
    if (!(decibels > kSilence)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxLevel) / 20.0f);
}

bool AudioMixer::SetPlayerVolume(std::string_view name, float factor) {
    if (std::isnan(factor)) return false;
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.playerVolume = std::clamp(factor, 0.0f, 1.0f);
            return true;
        }
    return false;
}

float AudioMixer::PlayerVolume(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.playerVolume;
    return 1;
}

float AudioMixer::Gain(std::string_view groupParameter) const {
    float master = 0, group = 0;
    GetFloat("Master", master);
    float gain = LinearFromDecibels(master) * PlayerVolume("Master");
    if (!groupParameter.empty() && GetFloat(groupParameter, group))
        gain *= LinearFromDecibels(group) * PlayerVolume(groupParameter);
    return gain;
}

void AudioMixer::ResetLevels() {
    for (Parameter& p : parameters_) {
        p.value = 0;
        p.playerVolume = 1;
    }
}

}  // namespace platform
