// One of the settings panel's volume sliders (master, music, effects). It
// drives the player's own volume on a mixer parameter, live while dragged, and
// keeps it under a key of its own: the mixer levels "Master", "MusicVolume"
// and "EffectsVolume" and their keys stay the sound switch's.
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

class VolumeSlider : public platform::Component {
public:
    // The player's volumes, 0..1, by mixer parameter; absent means full.
    static constexpr std::string_view kMasterKey = "PlayerVolume.Master";
    static constexpr std::string_view kMusicKey = "PlayerVolume.MusicVolume";
    static constexpr std::string_view kEffectsKey = "PlayerVolume.EffectsVolume";

    std::string parameter = "Master";  // the mixer parameter it drives
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Text> valueLabel;  // "80%"

    // The key of a parameter's volume (empty for a parameter without one).
    static std::string_view KeyOf(std::string_view parameter);
    // Puts every stored volume on the mixer (the start of a run, a scene change).
    static void ApplyStored();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(float value);
    void ShowValue(float value);
    bool subscribed_ = false;
};
