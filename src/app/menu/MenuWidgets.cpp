#include "app/menu/MenuWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimation.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiBuilder.h"

using namespace platform;

namespace {
// Fades are quick: a menu that makes players wait feels slow.
constexpr float kFadeSeconds = 0.15f;
}  // namespace

GameObject* MenuWidgets::Canvas(const std::string& name, int sortingOrder) {
    return UiBuilder::ScreenCanvas(name, sortingOrder);
}

GameObject* MenuWidgets::Element(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset,
                                 Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->setAnchoredPosition(offset);
    return go;
}

GameObject* MenuWidgets::Fill(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<UIRect>()->Stretch();
    return go;
}

Image* MenuWidgets::Panel(const std::string& name, Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                          Color color) {
    auto* image = Element(name, parent, anchor, offset, size)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* MenuWidgets::Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                         TextAnchor alignment, Color color) {
    auto* t = Fill(name, parent)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

Text* MenuWidgets::Title(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                         Vec2 anchor, Vec2 offset, Vec2 size) {
    // Light text gets its soft shadow from the painter.
    auto* t = Label("Text", Element(name, parent, anchor, offset, size)->transform(), text, fontSize);
    t->fontStyle = Text::FontStyle::Bold;
    return t;
}

Button* MenuWidgets::MakeButton(const std::string& name, Transform* parent, const std::string& caption,
                                Vec2 anchor, Vec2 offset, Vec2 size, Color color, Delegate<> onClick,
                                int fontSize) {
    GameObject* go = Element(name, parent, anchor, offset, size);
    go->AddComponent<Image>()->color = color;
    auto* button = go->AddComponent<Button>();
    if (onClick) button->onClick.Add(onClick);
    if (!caption.empty())
        Label("Text", go->transform(), caption, fontSize)->fontStyle = Text::FontStyle::Bold;
    return button;
}

CanvasGroup* MenuWidgets::FadingGroup(GameObject* go) {
    auto* group = go->AddComponent<CanvasGroup>();
    auto* animation = go->AddComponent<UIAnimation>();
    animation->useUnscaledTime = true;  // a match leaves the clock at double speed
    animation->AddClip({"CanvasGroupFadeOut", kFadeSeconds, true, 1, 0});
    animation->AddClip({"CanvasGroupFadeIn", kFadeSeconds, true, 0, 1});
    return group;
}
