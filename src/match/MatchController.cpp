#include "match/MatchController.h"

#include "game/FakeLobbyLoading.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/LoadingGameCanvasInGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using namespace platform;

bool MatchController::Claim() {
    if (GameState::currentMode() != mode()) {
        setEnabled(false);
        return false;
    }
    current_ = this;
    return true;
}

void MatchController::OnDestroy() {
    if (current_.get() == this) current_ = nullptr;
}

LoadingGameCanvasInGame* MatchController::loadingPanel() const {
    return FindObjectOfType<LoadingGameCanvasInGame>();
}

void MatchController::LoadGame() {
    Ref<LoadingGameCanvasInGame> panel = loadingPanel();
    if (panel) {
        panel->Show();
        panel->SetText("Creating Lobby");
    }
    StartRoutine(FakeLobbyLoading(panel ? panel->text : Ref<Text>{}, SceneManager::GetActiveScene().name));
    GameStateManager::OnLevelLoading.Raise();
}

void MatchController::btnMain() { SceneManager::LoadScene("main"); }
