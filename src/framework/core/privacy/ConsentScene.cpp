#include "framework/core/privacy/ConsentScene.h"

#include "framework/core/privacy/Prefs.h"
#include "framework/core/privacy/PrivacyPolicy.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

void ConsentScene::OnEnable() {
    if (Text* label = consentInfoLabel.get()) label->text = PrivacyPolicy::ConsentText();
}

void ConsentScene::ReadMore() { PrivacyPolicy::Open(); }

void ConsentScene::Accept() {
    PlayerPrefs::SetInt(Prefs::kTermsAcceptedKey, 1);
    PlayerPrefs::Save();
    SceneManager::LoadScene(kNextScene);
}

}  // namespace Halvorn::Core::Privacy
