// Scales the game-over canvas with the screen height, against the 1920-pixel
// layout it was drawn for; again whenever the window changes size.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class CanvasScaler;
}  // namespace platform

class GameOverCanvasScaler : public platform::Component {
public:
    static constexpr float kReferenceHeight = 1920;

    platform::Ref<platform::CanvasScaler> canvasScaler;
    float scaleFactor = 1;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    int height_ = 0;  // the screen height the factor was taken for
};
