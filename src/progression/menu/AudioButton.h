// The sound switch of the settings panel: its picture and label show the
// state, and the three level sliders are there only while sound is on.
#pragma once
#include <string>

#include "platform/engine/Component.h"

class Image;
class Text;

class AudioButton : public Component {
public:
    Ref<Image> image;
    std::string on = "sound_on", off = "sound_off";  // sprites
    Ref<Text> label;
    Ref<GameObject> slider1, slider2, slider3;

    void SetVolume();
    void ChangeAudioStatus();  // the switch

protected:
    void OnEnable() override { SetVolume(); }
};
