#include "progression/menu/AudioButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/menu/AudioController.h"

using namespace platform;

void AudioButton::SetVolume() {
    const bool sound = AudioController::soundOn();
    if (image) image->sprite = sound ? on : off;
    if (label) label->text = sound ? "Sound\non" : "Sound\noff";
    for (const Ref<GameObject>& slider : {slider1, slider2, slider3})
        if (slider) slider->SetActive(sound);
}

void AudioButton::ChangeAudioStatus() {
    if (AudioController* audio = AudioController::Instance()) audio->ChangeAudioStatus();
}
