#include "app/looks/LevelBadge.h"

#include <string>

#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"

using namespace platform;

namespace {
// Where the badge floats from the character's feet: a bot's under its name
// label (which stands 3 units up, half the character's depth towards the
// camera), the player's to the right of the bar at its feet.
constexpr float kUnderName = 2.15f;
constexpr float kBesideBar = 0.95f;
}  // namespace

LevelBadge::Relation LevelBadge::RelationTo(int level, int playerLevel) {
    if (level < playerLevel) return Relation::Edible;
    if (level > playerLevel) return Relation::Dangerous;
    return Relation::Equal;
}

LevelBadge::Style LevelBadge::StyleOf(Relation r) {
    switch (r) {
        case Relation::Edible:
            return {kEdible, WorldText::Mark::Down};
        case Relation::Dangerous:
            return {kDangerous, WorldText::Mark::Up};
        case Relation::Equal:
            break;
    }
    return {kEqual, WorldText::Mark::Equal};
}

LevelBadge* LevelBadge::Attach(GameObject* root) {
    GameObject* go = GameObject::Create("LevelBadge", root->transform());
    auto* text = go->AddComponent<WorldText>();
    text->characterSize = kSize;
    text->minPixels = kMinPixels;
    return go->AddComponent<LevelBadge>();
}

void LevelBadge::LateUpdate() {
    Transform* root = transform()->parent();
    auto* text = GetComponent<WorldText>();
    if (!root || !text) return;
    const Vec3 feet = root->position();
    int level = 0;
    Relation relation = Relation::Equal;
    if (const auto* me = root->gameObject()->GetComponent<playerControl>()) {
        level = me->scoreLevel;
        text->anchor = TextAnchor::MiddleLeft;
        transform()->setPosition(feet + Vec3{kBesideBar, 0, 0});
    } else if (const auto* bot = root->gameObject()->GetComponent<enemy>()) {
        level = bot->scoreLevel;
        if (const playerControl* p = bot->player.get()) relation = RelationTo(level, p->scoreLevel);
        transform()->setPosition(feet + Vec3{0, kUnderName, -0.5f * root->localScale().z});
    } else {
        return;
    }
    if (level == shown_ && relation == shownRelation_ && !text->text.empty())
        return;  // rewritten on a change
    shown_ = level;
    shownRelation_ = relation;
    const Style style = StyleOf(relation);
    text->text = "Lv " + std::to_string(level + 1);
    text->color = Color::White();
    text->plateColor = style.plate;
    text->mark = style.mark;
}
