#include "match/GameOverDelayedButton.h"

#include "framework/ads/Advertising.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

void GameOverDelayedButton::DelayButtons() {
    if (!Halvorn::Ads::Advertising::IsRewardedVideoReady(false)) {
        ShowButton();
        return;
    }
    using Halvorn::Fire::Settings::AdvertisingSettings;
    const int delay =
        AdvertisingSettings::instance ? AdvertisingSettings::instance->delay_button_on_gameover : 0;
    // A negative delay would hide the way out for good: shown at once, like 0.
    if (delay <= 0) {
        ShowButton();
        return;
    }
    HideButton();
    // Polled, not a timed sequence: the screen opens its buttons while their
    // own objects are still being switched on, when no sequence may start.
    showAt_ = Time::time() + delay;
}

void GameOverDelayedButton::Update() {
    if (showAt_ >= 0 && Time::time() >= showAt_) {
        showAt_ = -1;
        ShowButton();
    }
}

void GameOverDelayedButton::ShowButton() {
    showAt_ = -1;
    SetShown(true);
}
void GameOverDelayedButton::HideButton() { SetShown(false); }

void GameOverDelayedButton::SetShown(bool shown) {
    if (auto* image = GetComponent<Image>()) image->setEnabled(shown);
    if (auto* button = GetComponent<Button>()) {
        button->setEnabled(shown);
        button->interactable = shown;
    }
    if (Transform* t = transform(); t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(shown);
}
