// The sound back end on SDL2_mixer. At start it opens the device, makes the
// game's clips (ClipSynth) and registers their lengths, so that "is it still
// playing" matches what is heard. Every frame it follows the enabled audio
// sources: a new Play starts the clip on a channel, a stop or pause stops or
// pauses it, and the channel's volume tracks the source's effective volume
// (listener, mixer master and group levels). The music loop plays on a
// channel of its own at the music level while no source plays music.
// Without a sound device the game simply stays silent.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

struct Mix_Chunk;

namespace platform {

class AudioSource;

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Update();  // once a frame
    bool open() const { return open_; }

private:
    struct Sound {
        std::string name;
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        Ref<AudioSource> source;
        std::uint32_t playCount = 0;
        int channel = -1;
        bool paused = false;
    };

    Mix_Chunk* Find(const std::string& clip) const;
    Voice* VoiceOf(const AudioSource* source);
    void Follow(AudioSource& source, bool& musicPlaying);
    void Stop(Voice& voice);

    bool open_ = false;
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::vector<Voice> voices_;
    Mix_Chunk* music_ = nullptr;
    int musicChannel_ = -1;
    bool listenerPaused_ = false;
};

}  // namespace platform
