// The sound switch's state ("Sound") and the mixer levels that follow it.
// One lives for the whole run: a later copy removes itself. The levels are
// applied on creation, at the end of the first frame and on every scene
// change, and silenced while a match loads.
#pragma once
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {
struct Scene;
}  // namespace platform

class AudioController : public platform::Component {
public:
    static constexpr std::string_view kSoundKey = "Sound";
    static constexpr std::string_view kLevels[] = {"Master", "MusicVolume", "EffectsVolume"};

    static AudioController* Instance() { return instance_.get(); }

    static bool soundOn();
    void SetVolume();
    void ChangeAudioStatus();
    void DisableButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneChanged(const platform::Scene& from, const platform::Scene& to);
    static inline platform::Ref<AudioController> instance_;
    bool subscribed_ = false;
};
