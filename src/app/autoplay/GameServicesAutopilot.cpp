#include "app/autoplay/GameServicesAutopilot.h"

#include "framework/gameservices/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/gameservices/AchievementsScreen.h"
#include "platform/sdk/gameservices/LeaderboardsScreen.h"
#include "platform/ui/Button.h"
#include "progression/achievements/GamePlayAchievementsController.h"
#include "progression/achievements/GameServicesButtons.h"

namespace {
Button* ButtonNamed(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (Button* b : root->GetComponentsInChildren<Button>())
        if (b->gameObject()->name() == name) return b;
    return nullptr;
}
}  // namespace

GameServicesAutopilot* GameServicesAutopilot::Install() {
    GameObject* go = GameObject::Create("GameServicesAutopilot");
    GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<GameServicesAutopilot>();
}

void GameServicesAutopilot::Update() {
    for (const char* screen : {AchievementsScreen::kObjectName, LeaderboardsScreen::kObjectName})
        if (Button* close = ButtonNamed(GameObject::Find(screen), "Close")) close->Click();

    if (pressed_ || SceneManager::GetActiveScene().name != GamePlayAchievementsController::kMenuScene) return;
    if (Halvorn::PlayGamesServices::GameServices::IsAuthenticated()) return;
    if (Button* b = ButtonNamed(GameObject::Find(GameServicesButtons::kAchievements),
                                GameServicesButtons::kAchievements))
        pressed_ = b->Click();
}
