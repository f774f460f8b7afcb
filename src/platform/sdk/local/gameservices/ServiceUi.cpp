/*
 * Assembles the service's windows from engine UI objects. Overlay makes the canvas, its backdrop
 * and the panel; Content finds that backdrop again, and cards, labels and buttons are hung below
 * it. ScreenCard joins these pieces for a full screen and leads both ways of closing it to the
 * same panel.
 */
#include "platform/sdk/local/gameservices/ServiceUi.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/sdk/local/gameservices/ServicePanel.h"
#include "platform/system/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace platform {

ServicePanel* ServiceUi::Overlay(const char* name) {
    GameObject* root = UiBuilder::ScreenCanvas(name, kSortingOrder);
    GameObject* backdrop = UiBuilder::Stretched("Backdrop", root->transform(), {0, 0}, {1, 1});
    backdrop->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    return root->AddComponent<ServicePanel>();
}

// Finds the backdrop by position, as child 0, so nothing may be placed before it under the root
// that Overlay made.
Transform* ServiceUi::Content(const ServicePanel& panel) { return panel.transform()->GetChild(0); }

GameObject* ServiceUi::Card(Transform* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* card = UiBuilder::Stretched("Card", parent, anchorMin, anchorMax);
    card->AddComponent<Image>()->color = kCard;
    return card;
}

Text* ServiceUi::Label(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, std::string text,
                       int fontSize, TextAnchor alignment, Color color) {
    auto* label = UiBuilder::Stretched(name, parent, anchorMin, anchorMax)->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // MakeButton stretches a label over the whole button, so a label that took presses would keep
    // them from the button beneath.
    label->raycastTarget = false;
    return label;
}

Button* ServiceUi::MakeButton(const char* name, const char* label, Transform* parent, Vec2 anchorMin,
                              Vec2 anchorMax) {
    GameObject* go = UiBuilder::Stretched(name, parent, anchorMin, anchorMax);
    go->AddComponent<Image>()->color = Color{0.16f, 0.45f, 0.85f, 1};
    auto* button = go->AddComponent<Button>();
    Label("Text", go->transform(), {0, 0}, {1, 1}, label, 26, TextAnchor::MiddleCenter);
    return button;
}

Transform* ServiceUi::ScreenCard(ServicePanel& panel, const char* title) {
    // Nine tenths of each side: 1152 x 648 on the 1280 x 720 canvas.
    Transform* card = Card(Content(panel), {0.05f, 0.05f}, {0.95f, 0.95f})->transform();
    auto* heading = Label("Title", card, {0.03f, 0.88f}, {0.6f, 0.98f}, title, 36, TextAnchor::MiddleLeft);
    heading->fontStyle = Text::FontStyle::Bold;
    Button* close = MakeButton("Close", "Close", card, {0.82f, 0.02f}, {0.97f, 0.1f});
    close->onClick.Add(Delegate<>::Bind<&ServicePanel::Close>(&panel));
    // The handler is stored in the panel it refers to, so the two share one lifetime.
    panel.onEscape = [&panel] { panel.Close(); };
    return card;
}

std::string ServiceUi::Date(std::int64_t unixSeconds) {
    // Converted before the fields are taken, because one instant can fall on different days in
    // different zones.
    const DateTime local = DateTime::FromUnixSeconds(static_cast<double>(unixSeconds)).ToLocalTime();
    return fmt::format("{:04}-{:02}-{:02}", local.Year(), local.Month(), local.Day());
}

}  // namespace platform
