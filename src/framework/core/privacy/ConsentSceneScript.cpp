#include "framework/core/privacy/ConsentSceneScript.h"

#include "framework/core/privacy/Prefs.h"
#include "framework/core/privacy/PrivacyPolicy.h"
#include "framework/core/privacy/iOSATT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

namespace {
#if defined(GOBBLE_PLATFORM_IOS)
constexpr bool kIosBuild = true;
#else
constexpr bool kIosBuild = false;
#endif

Delegate<UserPrivacyConsentStatus> IosAnswer(ConsentSceneScript* script) {
    return Delegate<UserPrivacyConsentStatus>::Bind<&ConsentSceneScript::OnIosAuthorizationStatus>(script);
}
}  // namespace

void ConsentSceneScript::SupportChangesBefore_26_02_2021() {
    if (Prefs::Changes_26_02_2021_Implemented()) return;
    Prefs::SetChanges_26_02_2021_Implemented(true);
    if (PlayerPrefs::GetInt(Prefs::kTermsAcceptedKey, 0) == 1) {
        Prefs::SetIsConsentSceneShowed(true);
        Prefs::SetUserPrivacyConsentStatus(UserPrivacyConsentStatus::AUTHORIZED);
    }
}

void ConsentSceneScript::Awake() { SupportChangesBefore_26_02_2021(); }

void ConsentSceneScript::Start() {
    if constexpr (kIosBuild)
        IosStart();
    else
        AndroidStart();
}

void ConsentSceneScript::AndroidStart() {
    if (Prefs::IsConsentSceneShowed()) {
        SceneManager::LoadScene(sceneToLoad);
        return;
    }
    const std::string text = GetConsentText();
    if (Text* label = consentInfoLabel.get()) label->text = text;
    if (GameObject* window = consentWindow.get()) window->SetActive(true);
    Log::Info("Consent: showing the consent window: \"{}\"", text);
}

void ConsentSceneScript::IosStart() {
    if (Prefs::IsConsentSceneShowed()) {
        SceneManager::LoadScene(sceneToLoad);
        return;
    }
    if (!iOSATT::OnAuthorizationStatusChange.Contains(IosAnswer(this)))
        iOSATT::OnAuthorizationStatusChange.Add(IosAnswer(this));
    iOSATT::Init();
}

void ConsentSceneScript::OnDestroy() {
    // The prompt's list is static and outlives this scene.
    while (iOSATT::OnAuthorizationStatusChange.Remove(IosAnswer(this))) {
    }
}

std::string ConsentSceneScript::GetConsentText() const {
    return PrivacyPolicy::ConsentText(consentTextHolder);
}

void ConsentSceneScript::AcceptLoadNextScene() {
    Prefs::SetIsConsentSceneShowed(true);
    Prefs::SetUserPrivacyConsentStatus(UserPrivacyConsentStatus::AUTHORIZED);
    SceneManager::LoadScene(sceneToLoad);
}

void ConsentSceneScript::LearnMore() { PrivacyPolicy::Open(); }

void ConsentSceneScript::OnIosAuthorizationStatus(UserPrivacyConsentStatus status) {
    Prefs::SetUserPrivacyConsentStatus(status);
    Prefs::SetIsConsentSceneShowed(true);
    SceneManager::LoadScene(sceneToLoad);
}

}  // namespace Halvorn::Core::Privacy
