// Plays one clip at a time. Playback runs in real time (sound does not slow
// down with the game clock). Headless nothing is heard, but isPlaying() holds
// for the clip's length from AudioClips divided by the pitch, so code that
// waits for a sound or avoids restarting one behaves as with the window.
//
// The audio back end reads the enabled sources each frame: what to play
// (playCount() changes on every Play) and how loud (EffectiveVolume()).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    // Mixer group the sound goes through, each with its level in the mixer.
    enum class Group { Master, Music, Effects };

    std::string clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; 0 holds the sound
    bool loop = false;
    bool mute = false;
    // Our templates are built in code and ask for sound when they want it,
    // so a source does not start by itself unless told to.
    bool playOnAwake = false;
    Group group = Group::Effects;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip (wrapped for loops).
    float time() const;
    std::uint32_t playCount() const { return playCount_; }

    // volume x listener volume x mixer master x group level (0 when muted).
    float EffectiveVolume() const;
    static const char* GroupParameter(Group g);  // "", "MusicVolume", "EffectsVolume"

    static const std::vector<AudioSource*>& allSources();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double Played() const;  // seconds of the clip played so far, before wrapping

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;  // real time of Play, moved on by pauses
    double pausedAt_ = 0;
    std::uint32_t playCount_ = 0;
};

}  // namespace platform
