#include "framework/core/privacy/Prefs.h"

#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

UserPrivacyConsentStatus Prefs::GetUserPrivacyConsentStatus() {
    return static_cast<UserPrivacyConsentStatus>(PlayerPrefs::GetInt(kUserPrivacyConsentStatusKey, 0));
}

void Prefs::SetUserPrivacyConsentStatus(UserPrivacyConsentStatus status) {
    PlayerPrefs::SetInt(kUserPrivacyConsentStatusKey, static_cast<int>(status));
}

bool Prefs::IsConsentSceneShowed() { return PlayerPrefs::GetInt(kIsConsentSceneShowedKey, 0) != 0; }

void Prefs::SetIsConsentSceneShowed(bool showed) {
    PlayerPrefs::SetInt(kIsConsentSceneShowedKey, showed ? 1 : 0);
}

bool Prefs::Changes_26_02_2021_Implemented() {
    return PlayerPrefs::GetInt(kChanges_26_02_2021_ImplementedKey, 0) != 0;
}

void Prefs::SetChanges_26_02_2021_Implemented(bool implemented) {
    PlayerPrefs::SetInt(kChanges_26_02_2021_ImplementedKey, implemented ? 1 : 0);
}

bool Prefs::CanTrackUser() {
    switch (GetUserPrivacyConsentStatus()) {
        case UserPrivacyConsentStatus::NOT_DETERMINED:
        case UserPrivacyConsentStatus::RESTRICTED:
        case UserPrivacyConsentStatus::DENIED:
            return false;
        default:
            return true;
    }
}

}  // namespace Halvorn::Core::Privacy
