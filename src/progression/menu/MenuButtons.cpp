#include "progression/menu/MenuButtons.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/privacy/PrivacyPolicy.h"
#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/TestSettings.h"
#include "game/FakeLobbyLoading.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/menu/GameModeChooser.h"
#include "progression/menu/MapChooser.h"
#include "progression/menu/SettingsDialog.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

using Halvorn::Core::Events::EventSystem;
using Halvorn::Core::Events::HalvornEvent;
using Halvorn::Fire::Settings::GameSettings;
using Halvorn::Fire::Settings::TestSettings;

namespace {
EventSystem::Listener FetchListener(MenuButtons* m) {
    return EventSystem::Listener::Bind<&MenuButtons::RemoteSettingsFetched>(m);
}
bool MapsAreRandom() { return TestSettings::instance && TestSettings::instance->RandomMapOnEachPlay; }
}  // namespace

int MenuButtons::Balance() {
    const CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->playerPoints() : 0;
}

void MenuButtons::Start() {
    CheckDinoLocked();
    GameStateManager::OnLevelLoading.Add(Delegate<>::Bind<&MenuButtons::LoadGame>(this));
    subscribed_ = true;
}

void MenuButtons::OnDestroy() {
    if (subscribed_) GameStateManager::OnLevelLoading.Remove(Delegate<>::Bind<&MenuButtons::LoadGame>(this));
    subscribed_ = false;
}

void MenuButtons::OnEnable() {
    HideMapButtonIfMapsAreRandom();
    EventSystem::RegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, FetchListener(this));
}

void MenuButtons::OnDisable() {
    EventSystem::UnRegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, FetchListener(this));
}

void MenuButtons::RemoteSettingsFetched(const Halvorn::Core::Events::EventArgs*) {
    HideMapButtonIfMapsAreRandom();
}

void MenuButtons::HideMapButtonIfMapsAreRandom() {
    if (MapsAreRandom() && changeMapButton) changeMapButton->SetActive(false);
}

void MenuButtons::CheckDinoLocked() {
    CharacterSelector* selector = CharacterSelector::Instance();
    const CharacterSelector::Dinosaur* hero = selector ? selector->SelectedDinosaur() : nullptr;
    if (dinoName)
        dinoName->text = ToString(selector ? selector->selectedDinosaur() : CharacterSelector::CurrentHero());
    const bool locked = hero && !hero->unlocked();
    if (playButton) playButton->interactable = !locked;
    if (pointsMissing) pointsMissing->text.clear();
    if (!locked) {
        if (dinoLockedPanel) dinoLockedPanel->SetActive(false);
        return;
    }
    if (dinoLockedPanel) dinoLockedPanel->SetActive(true);
    if (!buyButtonNormal) return;
    if (hero->price <= 0) {
        buyButtonNormal->gameObject()->SetActive(false);
        return;
    }
    buyButtonNormal->gameObject()->SetActive(true);
    const int missing = hero->price - Balance();
    buyButtonNormal->interactable = missing <= 0;
    if (dinoPrice) dinoPrice->text = NumberFormat::FormatGrouped(hero->price, Culture::RuRU);
    if (pointsMissing && missing > 0)
        pointsMissing->text = NumberFormat::FormatGrouped(missing, Culture::RuRU) +
                              (missing == 1 ? " more point to unlock" : " more points to unlock");
}

void MenuButtons::NextDino() {
    if (CharacterSelector* selector = CharacterSelector::Instance()) selector->NextDinosaur();
    CheckDinoLocked();
}

void MenuButtons::PreviousDino() {
    if (CharacterSelector* selector = CharacterSelector::Instance()) selector->PreviousDinosaur();
    CheckDinoLocked();
}

void MenuButtons::BuyDino() {
    CharacterSelector* selector = CharacterSelector::Instance();
    CurrencyController* wallet = CurrencyController::Instance();
    const CharacterSelector::Dinosaur* hero = selector ? selector->SelectedDinosaur() : nullptr;
    if (!hero || !wallet || wallet->playerPoints() < hero->price) return;
    const std::string name = hero->name();
    const int price = hero->price;
    PlayerPrefs::SetString(name, "true");
    wallet->SpendPoints(price);
    CheckDinoLocked();
    OnHeroBought.Raise(name, price);
}

void MenuButtons::LoadGame() {
    const bool offer = GameSettings::instance && GameSettings::instance->GameAskForAdditionalTime;
    if (Balance() >= kAdditionalMinutePrice && offer && GameState::currentMode() == GameMode::normal &&
        additionalTime) {
        additionalTime->SetActive(true);
        return;
    }
    PlayerPrefs::SetInt(kAdditionalMinuteKey, 0);
    StartGame();
}

void MenuButtons::BuyAdditionalMinute() {
    CurrencyController* wallet = CurrencyController::Instance();
    if (wallet && wallet->playerPoints() >= kAdditionalMinutePrice) {
        wallet->SpendPoints(kAdditionalMinutePrice);
        PlayerPrefs::SetInt(kAdditionalMinuteKey, 1);
    } else {
        PlayerPrefs::SetInt(kAdditionalMinuteKey, 0);
    }
    StartGame();
}

void MenuButtons::DontBuyAdditionalMinute() {
    PlayerPrefs::SetInt(kAdditionalMinuteKey, 0);
    StartGame();
}

void MenuButtons::StartGame() {
    if (additionalTime) additionalTime->SetActive(false);
    if (loadingText) {
        loadingText->gameObject()->SetActive(true);
        loadingText->text = "Creating Lobby";
    }
    if (loadingPanel) loadingPanel->SetActive(true);
    StartRoutine(FakeLobbyLoading(loadingText, GameState::GetMapName()));
}

void MenuButtons::ChangeMode() {
    if (auto* chooser = FindObjectOfType<GameModeChooser>()) chooser->Show();
}

void MenuButtons::ChangeMap() {
    if (auto* chooser = FindObjectOfType<MapChooser>()) chooser->Show();
}

void MenuButtons::OpenSettings() {
    if (auto* settings = FindObjectOfType<SettingsDialog>()) settings->Show();
}

void MenuButtons::OpenPrivacyPolicy() { Halvorn::Core::Privacy::PrivacyPolicy::Open(); }
