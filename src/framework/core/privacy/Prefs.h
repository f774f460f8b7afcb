// The stored consent: the status the ad facade hands to the ad SDK, whether
// the consent screen has been answered, and the mark of the one-time carry-over
// from the older consent screen. All ints in the preference store; the setters
// do not flush (the store commits within a second on its own).
#pragma once
#include "framework/core/privacy/UserPrivacyConsentStatus.h"

namespace Halvorn::Core::Privacy {

class Prefs {
public:
    static constexpr const char* kUserPrivacyConsentStatusKey = "UserPrivacyConsentStatusKey";
    static constexpr const char* kIsConsentSceneShowedKey = "IsConsentSceneShowed";
    static constexpr const char* kChanges_26_02_2021_ImplementedKey = "Changes_26_02_2021_Implemented";
    // Written by the older consent screen when the player accepted.
    static constexpr const char* kTermsAcceptedKey = "TermsAccepted";

    // A stored number outside 0..3 is read back as it is.
    static UserPrivacyConsentStatus GetUserPrivacyConsentStatus();
    static void SetUserPrivacyConsentStatus(UserPrivacyConsentStatus status);
    static bool IsConsentSceneShowed();
    static void SetIsConsentSceneShowed(bool showed);
    static bool Changes_26_02_2021_Implemented();
    static void SetChanges_26_02_2021_Implemented(bool implemented);

    // False only for NOT_DETERMINED, RESTRICTED and DENIED.
    static bool CanTrackUser();
};

}  // namespace Halvorn::Core::Privacy
