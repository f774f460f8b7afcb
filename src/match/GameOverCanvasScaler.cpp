#include "match/GameOverCanvasScaler.h"

#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

void GameOverCanvasScaler::OnEnable() {
    CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    scaleFactor = static_cast<float>(Screen::height()) / kReferenceHeight;
    scaler->scaleFactor = scaleFactor;
}
