#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::allSources() { return Registry(); }

void AudioSource::OnEnable() {
    Registry().push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Registry(), this);
}

void AudioSource::Play() {
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::unscaledTime();
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::unscaledTime();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += Time::unscaledTime() - pausedAt_;
}

double AudioSource::Played() const {
    const double now = paused_ ? pausedAt_ : Time::unscaledTime();
    return (now - startedAt_) * std::fabs(pitch);
}

bool AudioSource::isPlaying() const {
    // A paused sound is not playing, though it keeps its place.
    if (!playing_ || paused_) return false;
    if (loop) return true;
    return Played() < AudioClips::Length(clip);
}

float AudioSource::time() const {
    if (!playing_) return 0.0f;
    const double length = AudioClips::Length(clip), played = Played();
    if (loop && length > 0) return static_cast<float>(std::fmod(played, length));
    return static_cast<float>(std::min(played, length));
}

const char* AudioSource::GroupParameter(Group g) {
    switch (g) {
        case Group::Music:
            return "MusicVolume";
        case Group::Effects:
            return "EffectsVolume";
        case Group::Master:
            break;
    }
    return "";
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return v * AudioListener::volume() * AudioMixer::Main().Gain(GroupParameter(group));
}

}  // namespace platform
