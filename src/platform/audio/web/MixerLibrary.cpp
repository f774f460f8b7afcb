#include "platform/audio/sdl/MixerLibrary.h"

// The page links the mixer in, so its functions are simply there.
namespace platform {

Mixer LoadMixer() {
    Mixer mixer;
#define GOBBLE_MIXER_TAKE(name) mixer.name = &::name;
    GOBBLE_MIXER_FUNCTIONS(GOBBLE_MIXER_TAKE)
#undef GOBBLE_MIXER_TAKE
    mixer.complete = true;
    return mixer;
}

}  // namespace platform
