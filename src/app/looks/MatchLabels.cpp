#include "app/looks/MatchLabels.h"

#include <algorithm>
#include <vector>

#include "app/content/ArrowLabel.h"
#include "app/looks/LabelLayout.h"
#include "match/enemy.h"
#include "match/name.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/WorldText.h"

using namespace platform;

namespace {
constexpr float kNameHeight = 3.0f;   // the label template's text, above the label's root
constexpr float kGlyphWidth = 0.58f;  // of a line's height, an average bold letter
// A plate or text that covers more of the screen than this is a backdrop
// (the game-over screen, the quit question), not a part of the HUD.
constexpr float kBackdropShare = 0.3f;

LabelLayout::Box BoxOf(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// What draws over the arrows' canvas: each visible text and plate of every
// canvas above it, in screen pixels.
std::vector<LabelLayout::Box> CoversAbove(const Canvas& arrows) {
    std::vector<LabelLayout::Box> out;
    const float screen = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    auto add = [&](const Component* c) {
        const Canvas* canvas = Canvas::Of(c->gameObject());
        if (!canvas || canvas == &arrows || canvas->sortingOrder <= arrows.sortingOrder) return;
        const auto* rect = c->GetComponent<UIRect>();
        if (!rect || !c->gameObject()->activeInHierarchy()) return;
        const Rect r = rect->ScreenRect();
        if (r.width * r.height > kBackdropShare * screen) return;
        out.push_back(BoxOf(r));
    };
    for (const Text* t : FindObjectsOfType<Text>())
        if (!t->text.empty() && t->color.a > 0.05f) add(t);
    for (const Image* i : FindObjectsOfType<Image>())
        if (i->color.a > 0.05f) add(i);
    return out;
}
}  // namespace

void MatchLabels::LateUpdate() {
    PlacePopup();
    PlaceArrowNames();
}

void MatchLabels::PlacePopup() {
    const Camera* cam = Camera::main();
    const Canvas* canvas = GetComponent<Canvas>();
    GameObject* popup = popupTemplate.get();
    auto* rect = popup ? popup->GetComponent<UIRect>() : nullptr;
    if (!cam || !canvas || !rect) return;
    const Vec2 size = canvas->size();
    for (::name* n : FindObjectsOfType<::name>()) {
        GameObject* who = n->parentObj.get();
        Transform* t = n->transform()->Find("nameText");
        auto* text = t ? t->gameObject()->GetComponent<WorldText>() : nullptr;
        if (!who || !text || !who->CompareTag("Player")) continue;
        const Vec3 base = t->position();
        const Vec3 v = cam->WorldToViewportPoint(base), up = cam->WorldToViewportPoint(base + Vec3{0, 1, 0});
        if (v.z <= 0 || up.z <= 0) return;
        const Vec2 at{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
        const float perUnit = (up.y - v.y) * size.y;
        const float nameTop = at.y + 0.5f * text->characterSize * std::max(perUnit, 0.0f);
        const float half = 0.5f * rect->sizeDelta.y;
        const float y = std::min(nameTop + kPopupAboveName + half, 0.5f * size.y - half);
        const float side = 0.5f * (size.x - rect->sizeDelta.x);
        rect->setAnchoredPosition({std::clamp(at.x, -side, side), y});
        return;
    }
}

void MatchLabels::PlaceArrowNames() {
    struct Named {
        ArrowLabel* label;
        const Text* text;
        float distance;  // of its bot from the player
    };
    std::vector<Named> names;
    const Canvas* arrows = nullptr;
    GameObject* player = GameObject::FindWithTag("Player");
    for (enemy* bot : FindObjectsOfType<enemy>()) {
        GameObject* arrow = bot->arrow.get();
        if (!arrow || !arrow->activeInHierarchy()) continue;
        Transform* t = arrow->transform()->Find("Text");
        auto* label = t ? t->gameObject()->GetComponent<ArrowLabel>() : nullptr;
        const auto* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
        if (!label || !text) continue;
        if (!arrows) arrows = Canvas::Of(arrow);
        const Vec3 d = player ? bot->transform()->position() - player->transform()->position() : Vec3{};
        names.push_back({label, text, glm::length(d)});
    }
    if (names.empty() || !arrows) return;
    // The nearer bot's name keeps the better place.
    std::stable_sort(names.begin(), names.end(),
                     [](const Named& a, const Named& b) { return a.distance < b.distance; });
    std::vector<LabelLayout::Box> taken = CoversAbove(*arrows);
    const float scale = arrows->scaleFactor();
    const Vec2 middle = 0.5f * arrows->size();
    for (const Named& n : names) {
        const Transform* arrow = n.label->transform()->parent();
        const Vec2 inward = n.label->Inward();
        const Vec3 a = arrow->localPosition();
        const Vec2 at = middle + Vec2{a.x, a.y} + inward * n.label->distance;
        const float size = static_cast<float>(n.text->fontSize);
        const float halfW = 0.5f * kGlyphWidth * size * static_cast<float>(n.text->text.size()) + 2,
                    halfH = 0.6f * size;
        const LabelLayout::Box box{(at.x - halfW) * scale, (at.y - halfH) * scale, (at.x + halfW) * scale,
                                   (at.y + halfH) * scale};
        const Vec2 step = inward * kArrowStep * scale;
        const int steps = LabelLayout::Slide(box, step.x, step.y, taken, kArrowSteps);
        n.label->inwards = static_cast<float>(steps) * kArrowStep;
        const float dx = step.x * static_cast<float>(steps), dy = step.y * static_cast<float>(steps);
        taken.push_back({box.left + dx, box.bottom + dy, box.right + dx, box.top + dy});
    }
}
