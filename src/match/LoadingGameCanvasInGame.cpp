#include "match/LoadingGameCanvasInGame.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

using namespace platform;

void LoadingGameCanvasInGame::Show() {
    if (loadingChild) loadingChild->SetActive(true);
    if (text) text->gameObject()->SetActive(true);
}

void LoadingGameCanvasInGame::SetText(const std::string& msg) {
    if (text) text->text = msg;
}
