#include "app/looks/MatchLabels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/looks/LabelLayout.h"
#include "app/looks/LevelBadge.h"
#include "match/enemy.h"
#include "match/name.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/WorldText.h"

namespace {
constexpr float kNameHeight = 3.0f;   // the label template's text, above the label's root
constexpr float kGlyphWidth = 0.55f;  // of a line's height, an average letter
constexpr float kBadgeBelow = 0.55f;  // the bot's level badge under its name, world units
constexpr float kBadgeSize = 0.45f;
constexpr float kFollow = 20.0f;  // per second: labels glide to their places
// The player's bar and level beside it, around its feet, world units.
constexpr float kBarLeft = 0.9f, kBarRight = 1.95f, kBarHalfHeight = 0.3f;

struct Label {
    Transform* text;  // none for the player's bar, which only takes room
    LevelBadge* badge;
    bool isPlayer;
    float unitsPerUnit;  // canvas units per world unit upwards, at the label
    Vec2 at;             // canvas units from the centre
    LabelLayout::Box box;
};
}  // namespace

void MatchLabels::LateUpdate() {
    const Camera* cam = Camera::main();
    const Canvas* canvas = GetComponent<Canvas>();
    if (!cam || !canvas) return;
    const Vec2 size = canvas->size();
    const auto toCanvas = [&](Vec3 world, bool& front) {
        const Vec3 v = cam->WorldToViewportPoint(world);
        front = v.z > 0;
        return Vec2{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
    };

    std::vector<Label> labels;
    for (::name* n : FindObjectsOfType<::name>()) {
        GameObject* who = n->parentObj.get();
        Transform* t = n->transform()->Find("nameText");
        auto* text = t ? t->gameObject()->GetComponent<WorldText>() : nullptr;
        if (!who || !text) continue;
        const Vec3 base = n->transform()->position() + Vec3{0, kNameHeight, 0};
        bool front = false, upFront = false;
        const Vec2 at = toCanvas(base, front);
        const float perUnit = toCanvas(base + Vec3{0, 1, 0}, upFront).y - at.y;
        if (!front || !upFront || perUnit <= 0) continue;
        Label l{t, nullptr, who->CompareTag("Player"), perUnit, at, {}};
        float halfWidth = 0.5f * kGlyphWidth * text->characterSize * static_cast<float>(text->text.size());
        float below = 0.5f * text->characterSize;
        if (who->GetComponent<enemy>()) {
            if (Transform* b = who->transform()->Find("LevelBadge"))
                l.badge = b->gameObject()->GetComponent<LevelBadge>();
            if (l.badge) {
                below = kBadgeBelow + 0.5f * kBadgeSize;
                halfWidth = std::max(halfWidth, 0.5f * kGlyphWidth * kBadgeSize * 4);
            }
        }
        halfWidth *= perUnit;
        l.box = {at.x - halfWidth, at.y - below * perUnit, at.x + halfWidth,
                 at.y + 0.5f * text->characterSize * perUnit};
        labels.push_back(l);
        if (l.isPlayer) {
            // The player's experience bar and level at its feet stay put too.
            const Vec2 feet = toCanvas(who->transform()->position(), front);
            if (front)
                labels.push_back({nullptr,
                                  nullptr,
                                  true,
                                  perUnit,
                                  feet,
                                  {feet.x - kBarLeft * perUnit, feet.y - kBarHalfHeight * perUnit,
                                   feet.x + kBarRight * perUnit, feet.y + kBarHalfHeight * perUnit}});
        }
    }
    // The player's name never moves; then from the lowest on screen, the
    // nearest characters, upwards.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        if (a.isPlayer != b.isPlayer) return a.isPlayer;
        return a.at.y < b.at.y;
    });
    std::vector<LabelLayout::Box> boxes;
    for (const Label& l : labels) boxes.push_back(l.box);
    const std::vector<float> lifts = LabelLayout::Lifts(boxes);

    const float step = std::min(1.0f, kFollow * Time::unscaledDeltaTime());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& l = labels[i];
        if (!l.text) continue;
        Vec3 local = l.text->localPosition();
        const float target = kNameHeight + lifts[i] / l.unitsPerUnit;
        local.y += (target - local.y) * step;
        l.text->setLocalPosition(local);
        if (l.badge) l.badge->lift = local.y - kNameHeight;
        if (!l.isPlayer) continue;
        GameObject* popup = popupTemplate.get();
        auto* rect = popup ? popup->GetComponent<UIRect>() : nullptr;
        if (!rect) continue;
        const float nameTop = l.box.top + (local.y - kNameHeight) * l.unitsPerUnit;
        const float half = 0.5f * rect->sizeDelta.y;
        const float y = std::min(nameTop + kPopupAboveName + half, 0.5f * size.y - half);
        const float side = 0.5f * (size.x - rect->sizeDelta.x);
        rect->setAnchoredPosition({std::clamp(l.at.x, -side, side), y});
    }
}
