// The SDL_mixer functions the sound back end calls, as one table. Natively the
// table is filled from the library opened with the sound device rather than
// linked: it brings some fifty libraries (synthesisers, codecs, sound
// servers) that a headless run would load and bind for nothing. The browser
// build links the mixer into the page and fills the table directly.
#pragma once
#include <SDL2/SDL_mixer.h>

#include <string>

// clang-format off
#define GOBBLE_MIXER_FUNCTIONS(X)                                                          \
    X(Mix_OpenAudio) X(Mix_QuerySpec) X(Mix_CloseAudio) X(Mix_AllocateChannels)            \
    X(Mix_ReserveChannels) X(Mix_QuickLoad_RAW) X(Mix_FreeChunk) X(Mix_HaltChannel)        \
    X(Mix_PlayChannelTimed) X(Mix_Playing) X(Mix_Pause) X(Mix_Resume) X(Mix_Volume)
// clang-format on

namespace platform {

struct Mixer {
#define GOBBLE_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    GOBBLE_MIXER_FUNCTIONS(GOBBLE_MIXER_MEMBER)
#undef GOBBLE_MIXER_MEMBER
    std::string error;
    bool complete = false;
};

// Called once, when the sound device opens; `complete` says whether every
// function was found (`error` says why not).
Mixer LoadMixer();

}  // namespace platform
