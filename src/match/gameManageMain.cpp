#include "match/gameManageMain.h"

#include "game/GameStateManager.h"
#include "match/bestScore.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/InputField.h"

using namespace platform;

void gameManageMain::Start() {
    // Score 0 here: the menu shows the stored best and credits nothing.
    if (auto* best = GetComponent<bestScore>()) best->showScore();
    if (yourNameText) yourNameText->text = PlayerPrefs::GetString(kYourNameKey, "");
}

void gameManageMain::btnStart() {
    std::string name = yourNameText ? yourNameText->text : std::string();
    if (name.empty()) name = "Player";
    PlayerPrefs::SetString(kYourNameKey, name);
    GameStateManager::OnLevelLoading.Raise();
}
