// The handlers of the menu's controls: stepping through the heroes, buying a
// locked one, opening the mode, map and settings panels and the privacy
// policy, and starting a match (the extra-minute offer, then the fake lobby,
// then the map).
#pragma once
#include <string>
#include <string_view>

#include "framework/core/events/EventArgs.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class MenuButtons : public platform::Component {
public:
    static constexpr std::string_view kAdditionalMinuteKey = "AdditionalMinute";
    static constexpr int kAdditionalMinutePrice = 500;

    platform::Ref<platform::Text> dinoName;
    platform::Ref<platform::GameObject> dinoLockedPanel;
    platform::Ref<platform::Button> buyButtonNormal;
    platform::Ref<platform::Text> dinoPrice;
    // Ours: a locked hero is bought, not played. PLAY takes no press while the
    // selected hero is locked, and the panel says how far the balance is.
    platform::Ref<platform::Button> playButton;
    platform::Ref<platform::Text> pointsMissing;
    platform::Ref<platform::GameObject> changeMapButton;
    platform::Ref<platform::GameObject> additionalTime;
    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::Text> loadingText;

    // A hero was bought with points: its name and the price paid.
    static inline platform::CallbackList<const std::string&, int> OnHeroBought;

    void CheckDinoLocked();
    void NextDino();
    void PreviousDino();
    void BuyDino();
    void LoadGame();
    void BuyAdditionalMinute();
    void DontBuyAdditionalMinute();
    void StartGame();
    void ChangeMode();
    void ChangeMap();
    void OpenSettings();
    void OpenPrivacyPolicy();
    void RemoteSettingsFetched(const Halvorn::Core::Events::EventArgs* args);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideMapButtonIfMapsAreRandom();
    static int Balance();
    bool subscribed_ = false;
};
