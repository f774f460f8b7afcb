#include "progression/achievements/GameServicesButtons.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiBuilder.h"
#include "progression/achievements/GpgAchievments.h"
#include "progression/achievements/GpgLeadeboards.h"

using namespace platform;

namespace {
GameObject* MenuButton(const char* name, const char* label, Transform* parent, float bottom, float top) {
    GameObject* go = UiBuilder::Stretched(name, parent, {0, bottom}, {1, top});
    go->AddComponent<Image>()->color = Color{0.98f, 0.72f, 0.16f, 1};
    go->AddComponent<Button>();
    GameObject* caption = GameObject::Create("Text", go->transform());
    auto* captionRect = caption->AddComponent<UIRect>();
    captionRect->Stretch();
    auto* text = caption->AddComponent<Text>();
    text->text = label;
    text->fontSize = 22;
    text->fontStyle = Text::FontStyle::Bold;
    text->color = Color{0.2f, 0.12f, 0.02f, 1};
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return go;
}
}  // namespace

void GameServicesButtons::AddTo(Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* column = GameObject::Create("GameServicesButtons", parent);
    auto* rect = column->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->setAnchoredPosition(offset);
    MenuButton(kAchievements, "Achievements", column->transform(), 0.54f, 1.0f)
        ->AddComponent<GpgAchievments>();
    MenuButton(kLeaderboards, "Leaderboards", column->transform(), 0.0f, 0.46f)
        ->AddComponent<GpgLeadeboards>();
}
