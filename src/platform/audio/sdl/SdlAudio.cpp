#include "platform/audio/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/ClipSynth.h"
#include "platform/audio/sdl/MixerLibrary.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
// Loaded once; only asked for its functions once the device is open.
const Mixer& Mix() {
    static const Mixer mixer = LoadMixer();
    return mixer;
}

constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;  // reserved: game sounds never take it

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The sound libraries below SDL write their own complaints straight to
// stderr while they look for a device (a machine without one gets a screen
// of them); the one line we log says it all.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

bool OpenDevice() {
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix().Mix_OpenAudio(ClipSynth::kRate, AUDIO_S16SYS, 2, 1024) == 0;
}
}  // namespace

SdlAudio::SdlAudio() {
    if (!Mix().complete) {
        Log::Warning("no sound mixer; playing silently: " + Mix().error);
        return;
    }
    if (!OpenDevice()) {
        Log::Warning(std::string("no sound device; playing silently: ") + SDL_GetError());
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Our clips are 16-bit stereo at our rate; a device that insists on
    // something else would play them as noise, so rather stay silent.
    if (!Mix().Mix_QuerySpec(&rate, &format, &channels) || rate != ClipSynth::kRate ||
        format != AUDIO_S16SYS || channels != 2) {
        Log::Warning("the sound device wants another sample format; playing silently");
        Mix().Mix_CloseAudio();
        return;
    }
    open_ = true;
    Mix().Mix_AllocateChannels(kChannels);
    Mix().Mix_ReserveChannels(1);
    for (ClipSynth::Clip& clip : ClipSynth::All()) {
        auto sound = std::make_unique<Sound>();
        sound->name = clip.name;
        sound->samples = std::move(clip.samples);
        sound->chunk =
            Mix().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                    static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
        AudioClips::SetLength(sound->name, static_cast<float>(sound->samples.size() / 2) / ClipSynth::kRate);
        if (sound->name == "music") music_ = sound->chunk;
        sounds_.push_back(std::move(sound));
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix().Mix_HaltChannel(-1);
    for (auto& s : sounds_)
        if (s->chunk) Mix().Mix_FreeChunk(s->chunk);
    sounds_.clear();
    Mix().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Find(const std::string& clip) const {
    for (const auto& s : sounds_)
        if (s->name == clip) return s->chunk;
    return nullptr;
}

SdlAudio::Voice* SdlAudio::VoiceOf(const AudioSource* source) {
    for (Voice& v : voices_)
        if (v.source.get() == source) return &v;
    return nullptr;
}

void SdlAudio::Stop(Voice& voice) {
    if (voice.channel >= 0) Mix().Mix_HaltChannel(voice.channel);
    voice.channel = -1;
}

void SdlAudio::Follow(AudioSource& source, bool& musicPlaying) {
    Voice* voice = VoiceOf(&source);
    if (!voice) {
        voices_.push_back(Voice{&source, 0, -1, false});
        voice = &voices_.back();
    }
    const bool playing = source.isPlaying();
    if (source.group == AudioSource::Group::Music && playing) musicPlaying = true;
    if (source.playCount() != voice->playCount) {
        voice->playCount = source.playCount();
        Stop(*voice);
        if (playing || source.isPaused())
            if (Mix_Chunk* chunk = Find(source.clip))
                voice->channel = Mix().Mix_PlayChannelTimed(-1, chunk, source.loop ? -1 : 0, -1);
    }
    if (voice->channel < 0) return;
    if (!playing && !source.isPaused()) {
        Stop(*voice);
        return;
    }
    if (source.isPaused() != voice->paused) {
        voice->paused = source.isPaused();
        if (voice->paused)
            Mix().Mix_Pause(voice->channel);
        else
            Mix().Mix_Resume(voice->channel);
    }
    Mix().Mix_Volume(voice->channel, MixVolume(source.EffectiveVolume()));
}

void SdlAudio::Update() {
    if (!open_) return;
    // Forget sources that went away, silencing what they were playing.
    for (Voice& v : voices_)
        if (!v.source.get()) Stop(v);
    std::erase_if(voices_, [](const Voice& v) { return !v.source.get(); });
    // A channel whose sound ran out goes back to the mixer, which may give it
    // to the next sound: let go of it before anything new starts.
    for (Voice& v : voices_)
        if (v.channel >= 0 && !Mix().Mix_Playing(v.channel)) v.channel = -1;
    bool musicPlaying = false;
    for (AudioSource* s : AudioSource::allSources()) Follow(*s, musicPlaying);
    // The listener's pause holds every sound where it is, as a phone does
    // around a full-screen ad.
    if (AudioListener::pause() != listenerPaused_) {
        listenerPaused_ = AudioListener::pause();
        if (listenerPaused_)
            Mix().Mix_Pause(-1);
        else
            Mix().Mix_Resume(-1);
    }

    const float musicLevel = AudioListener::volume() *
                             AudioMixer::Main().Gain(AudioSource::GroupParameter(AudioSource::Group::Music));
    if (music_ && !musicPlaying) {
        if (musicChannel_ < 0) musicChannel_ = Mix().Mix_PlayChannelTimed(kMusicChannel, music_, -1, -1);
        if (musicChannel_ >= 0) Mix().Mix_Volume(musicChannel_, MixVolume(musicLevel * 0.6f));
    } else if (musicChannel_ >= 0) {
        Mix().Mix_HaltChannel(musicChannel_);
        musicChannel_ = -1;
    }
}

}  // namespace platform
