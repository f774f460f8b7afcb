#include "app/looks/LevelBadge.h"

#include <string>

#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/WorldText.h"

namespace {
// Where the badge floats from the character's feet: a bot's under its name
// label (which stands 3 units up, half the character's depth towards the
// camera), the player's to the right of the bar at its feet.
constexpr float kUnderName = 2.45f;
constexpr float kBesideBar = 0.95f;
}  // namespace

LevelBadge* LevelBadge::Attach(GameObject* root) {
    GameObject* go = GameObject::Create("LevelBadge", root->transform());
    auto* text = go->AddComponent<WorldText>();
    text->characterSize = 0.45f;
    return go->AddComponent<LevelBadge>();
}

void LevelBadge::LateUpdate() {
    Transform* root = transform()->parent();
    auto* text = GetComponent<WorldText>();
    if (!root || !text) return;
    const Vec3 feet = root->position();
    int level = 0;
    Color color = kLevel;
    if (const auto* me = root->gameObject()->GetComponent<playerControl>()) {
        level = me->scoreLevel;
        text->anchor = TextAnchor::MiddleLeft;
        transform()->setPosition(feet + Vec3{kBesideBar, 0, 0});
    } else if (const auto* bot = root->gameObject()->GetComponent<enemy>()) {
        level = bot->scoreLevel;
        if (const playerControl* p = bot->player.get())
            color = level > p->scoreLevel ? kBigger : level < p->scoreLevel ? kSmaller : kLevel;
        transform()->setPosition(feet + Vec3{0, kUnderName + lift, -0.5f * root->localScale().z});
    } else {
        return;
    }
    if (level == shown_ && color == shownColor_) return;  // rewritten only on a change
    shown_ = level;
    shownColor_ = color;
    text->text = "Lv " + std::to_string(level + 1);
    text->color = color;
}
