#include "progression/menu/AudioController.h"

#include <string>

#include "game/GameStateManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/menu/AudioButton.h"
#include "progression/menu/VolumeSlider.h"

using namespace platform;

namespace {
using SceneChanged = Delegate<const Scene&, const Scene&>;
}

bool AudioController::soundOn() { return PlayerPrefs::GetInt(kSoundKey, 1) != 0; }

void AudioController::Awake() {
    if (instance_ && instance_.get() != this) {
        GameObject::Destroy(this);
        return;
    }
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
    SetVolume();
    // Again once the first frame is over: whatever the scene's own objects
    // did to the mixer while they woke up does not stick.
    Invoke([this] { SetVolume(); }, 0);
    SceneManager::activeSceneChanged.Add(SceneChanged::Bind<&AudioController::OnSceneChanged>(this));
    GameStateManager::OnLevelLoading.Add(Delegate<>::Bind<&AudioController::DisableButton>(this));
    subscribed_ = true;
}

void AudioController::OnDestroy() {
    if (!subscribed_) return;
    SceneManager::activeSceneChanged.Remove(SceneChanged::Bind<&AudioController::OnSceneChanged>(this));
    GameStateManager::OnLevelLoading.Remove(Delegate<>::Bind<&AudioController::DisableButton>(this));
    subscribed_ = false;
}

void AudioController::OnSceneChanged(const Scene&, const Scene&) { SetVolume(); }

void AudioController::SetVolume() {
    AudioMixer& mixer = AudioMixer::Main();
    VolumeSlider::ApplyStored();  // the player's own volumes, on top of the levels
    if (soundOn()) {
        for (std::string_view level : kLevels) mixer.SetFloat(level, PlayerPrefs::GetFloat(level, 0.0f));
    } else {
        mixer.SetFloat("Master", AudioMixer::kSilence);
    }
    if (auto* button = FindObjectOfType<AudioButton>()) button->SetVolume();
}

void AudioController::ChangeAudioStatus() {
    PlayerPrefs::SetInt(kSoundKey, soundOn() ? 0 : 1);
    SetVolume();
}

void AudioController::DisableButton() { AudioMixer::Main().SetFloat("Master", AudioMixer::kSilence); }
