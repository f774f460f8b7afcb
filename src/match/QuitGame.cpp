#include "match/QuitGame.h"

#include "match/Countdown_timer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

using namespace platform;

void QuitGame::ShowQuitPanel() {
    if (quitPanel) quitPanel->SetActive(true);
}
void QuitGame::HideQuitPanel() {
    if (quitPanel) quitPanel->SetActive(false);
}
void QuitGame::QuiToMenu() {
    Time::setTimeScale(Countdown_timer::kMatchTimeScale);
    SceneManager::LoadScene("main");
}

void QuitGame::Update() {
    if (!quitPanel || !Input::GetKeyDown(KeyCode::Escape)) return;
    if (quitPanel->activeSelf())
        HideQuitPanel();
    else
        ShowQuitPanel();
}
