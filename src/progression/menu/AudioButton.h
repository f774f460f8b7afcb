// The sound switch of the settings panel: its picture and label show the
// state, and the three level sliders are there only while sound is on.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class AudioButton : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    std::string on = "sound_on", off = "sound_off";  // sprites
    platform::Ref<platform::Text> label;
    platform::Ref<platform::GameObject> slider1, slider2, slider3;

    void SetVolume();
    void ChangeAudioStatus();  // the switch

protected:
    void OnEnable() override { SetVolume(); }
};
