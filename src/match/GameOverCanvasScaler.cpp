#include "match/GameOverCanvasScaler.h"

#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

void GameOverCanvasScaler::OnEnable() { Apply(); }

void GameOverCanvasScaler::Update() {
    if (Screen::height() != height_) Apply();
}

void GameOverCanvasScaler::Apply() {
    CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    height_ = Screen::height();
    scaleFactor = static_cast<float>(height_) / kReferenceHeight;
    scaler->scaleFactor = scaleFactor;
}
