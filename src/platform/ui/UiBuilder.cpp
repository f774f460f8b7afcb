#include "platform/ui/UiBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIRect.h"

namespace platform {

GameObject* UiBuilder::ScreenCanvas(const std::string& name, int sortingOrder, float matchWidthOrHeight,
                                    Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    return go;
}

GameObject* UiBuilder::Stretched(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UIRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = {0, 0};
    return go;
}

}  // namespace platform
