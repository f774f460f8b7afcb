#include "progression/menu/VolumeSlider.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
constexpr std::string_view kParameters[] = {"Master", "MusicVolume", "EffectsVolume"};

float Stored(std::string_view key) {
    const float v = PlayerPrefs::GetFloat(key, 1.0f);
    return std::isnan(v) ? 1.0f : std::fmin(std::fmax(v, 0.0f), 1.0f);
}
}  // namespace

std::string_view VolumeSlider::KeyOf(std::string_view parameter) {
    if (parameter == "Master") return kMasterKey;
    if (parameter == "MusicVolume") return kMusicKey;
    if (parameter == "EffectsVolume") return kEffectsKey;
    return {};
}

void VolumeSlider::ApplyStored() {
    for (std::string_view p : kParameters) AudioMixer::Main().SetPlayerVolume(p, Stored(KeyOf(p)));
}

void VolumeSlider::Awake() {
    if (!slider) return;
    slider->onValueChanged.Add(Delegate<float>::Bind<&VolumeSlider::OnValueChanged>(this));
    subscribed_ = true;
}

void VolumeSlider::OnDestroy() {
    if (subscribed_ && slider)
        slider->onValueChanged.Remove(Delegate<float>::Bind<&VolumeSlider::OnValueChanged>(this));
    subscribed_ = false;
}

void VolumeSlider::OnEnable() {
    const std::string_view key = KeyOf(parameter);
    if (key.empty()) return;
    const float v = Stored(key);
    if (slider) slider->SetValueWithoutNotify(v);
    ShowValue(v);
}

void VolumeSlider::OnValueChanged(float value) {
    const std::string_view key = KeyOf(parameter);
    if (key.empty()) return;
    PlayerPrefs::SetFloat(key, value);
    AudioMixer::Main().SetPlayerVolume(parameter, value);
    ShowValue(value);
}

void VolumeSlider::ShowValue(float value) {
    if (valueLabel) valueLabel->text = std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}
