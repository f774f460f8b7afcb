/*
 * Opens the SDL_mixer shared library and fills the function table entry by entry, returning it
 * incomplete as soon as the library or a function is missing.
 */
#include "platform/audio/sdl/MixerLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace platform {

Mixer LoadMixer() {
    Mixer mixer;
    void* library = SharedLibrary::Open("libSDL2_mixer-2.0.so.0", mixer.error);
    if (!library) return mixer;
#define GOBBLE_MIXER_RESOLVE(name) \
    if (!SharedLibrary::Find(library, #name, mixer.name, mixer.error)) return mixer;
    GOBBLE_MIXER_FUNCTIONS(GOBBLE_MIXER_RESOLVE)
#undef GOBBLE_MIXER_RESOLVE
    mixer.complete = true;
    return mixer;
}

}  // namespace platform
