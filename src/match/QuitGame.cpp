#include "match/QuitGame.h"

#include "match/Countdown_timer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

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
