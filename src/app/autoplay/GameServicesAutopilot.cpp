#include "app/autoplay/GameServicesAutopilot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/local/gameservices/AchievementsScreen.h"
#include "platform/sdk/local/gameservices/LeaderboardsScreen.h"
#include "platform/sdk/local/gameservices/ServicePanel.h"
#include "platform/sdk/local/gameservices/SignInPanel.h"
#include "platform/ui/Button.h"
#include "progression/achievements/GamePlayAchievementsController.h"
#include "progression/achievements/GameServicesButtons.h"

using namespace platform;

namespace {
Button* ButtonNamed(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (Button* b : root->GetComponentsInChildren<Button>())
        if (b->gameObject()->name() == name) return b;
    return nullptr;
}
// Every service window is an overlay whose root holds a ServicePanel, so
// while none is alive there is nothing to look for by name: the name search
// walks every object, which is most of this component's cost in a match.
bool AnyServiceWindowOpen() {
    const auto& live = GameObject::liveClasses(false);
    const auto it = live.find(&typeid(ServicePanel));
    return it != live.end() && it->second > 0;
}
bool Press(std::string_view objectName) {
    Button* b = ButtonNamed(GameObject::Find(objectName), objectName);
    return b && b->Click();
}
}  // namespace

GameServicesAutopilot* GameServicesAutopilot::Install() {
    GameObject* go = GameObject::Create("GameServicesAutopilot");
    GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<GameServicesAutopilot>();
}

// True while a screen is open (and not yet looked at long enough).
bool GameServicesAutopilot::CloseScreens() {
    bool open = false;
    for (const char* screen : {AchievementsScreen::kObjectName, LeaderboardsScreen::kObjectName}) {
        Button* close = ButtonNamed(GameObject::Find(screen), "Close");
        if (!close) continue;
        if (screenSince_ < 0) screenSince_ = Time::time();
        if (Time::time() - screenSince_ >= kLook) {
            close->Click();
            screenSince_ = -1;
        }
        open = true;
    }
    return open;
}

void GameServicesAutopilot::Update() {
    const bool windowOpen = AnyServiceWindowOpen();
    if (Button* ok = windowOpen ? ButtonNamed(GameObject::Find(SignInPanel::kObjectName), "OK") : nullptr) {
        if (promptSince_ < 0) promptSince_ = Time::time();
        if (Time::time() - promptSince_ >= kLook) {
            ok->Click();
            promptSince_ = -1;
        }
    }
    const bool screenOpen = windowOpen && CloseScreens();
    if (step_ == Step::Done) return;
    if (SceneManager::GetActiveScene().name != GamePlayAchievementsController::kMenuScene) {
        menuSince_ = -1;
        return;
    }
    if (menuSince_ < 0) menuSince_ = Time::time();
    if (Time::time() - menuSince_ < kSettle) return;
    if (screenOpen) {
        sawScreen_ = true;
        return;
    }
    switch (step_) {
        case Step::WaitForMenu:
            if (Press(GameServicesButtons::kAchievements)) step_ = Step::Achievements;
            break;
        case Step::Achievements:  // then the leaderboards, once that screen has come and gone
            if (sawScreen_ && Press(GameServicesButtons::kLeaderboards)) {
                sawScreen_ = false;
                step_ = Step::Leaderboards;
            }
            break;
        case Step::Leaderboards:
            if (sawScreen_) step_ = Step::Done;
            break;
        case Step::Done:
            break;
    }
}
