// The consent screen, the first scene of the game: the player agrees to the
// terms of service and the privacy policy before playing. Once answered it is
// skipped at every later start and the next scene loads at once.
//
// On creation it carries over an answer given on the older consent screen
// (ConsentScene), so players who accepted there are not asked again.
#pragma once
#include <string>

#include "framework/core/privacy/UserPrivacyConsentStatus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Halvorn::Core::Privacy {

class ConsentSceneScript : public platform::Component {
public:
    int sceneToLoad = 1;  // build index of the next scene
    platform::Ref<platform::GameObject> consentWindow;
    platform::Ref<platform::Text> consentInfoLabel;
    std::string consentTextHolder =
        "Your agreement to Terms of Service and our Privacy Policy is required to play {0}";

    std::string GetConsentText() const;
    void AcceptLoadNextScene();  // the accept button
    void LearnMore();            // the privacy-policy button
    void OnIosAuthorizationStatus(UserPrivacyConsentStatus status);

    // The two ways in, by system; Start takes the one of this build.
    void AndroidStart();
    void IosStart();

    static void SupportChangesBefore_26_02_2021();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Halvorn::Core::Privacy
