#include "app/content/FirstMatchHint.h"

#include <cmath>
#include <limits>
#include <vector>

#include "match/MatchController.h"
#include "match/ObjHolder.h"
#include "match/objScore.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using namespace platform;

GameObject* FirstMatchHint::NearestEdible(Vec3 from, int level) {
    Transform* holder = ObjHolder::Holder();
    if (!holder) return nullptr;
    GameObject* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    auto consider = [&](Transform* child) {
        GameObject* go = child->gameObject();
        if (!go->CompareTag("obj") || !go->activeInHierarchy()) return;
        const auto* prop = go->GetComponent<objScore>();
        if (!prop || prop->objLevel > level) return;
        const Vec3 d = child->position() - from;
        const float d2 = d.x * d.x + d.z * d.z;
        if (d2 < bestD) {
            bestD = d2;
            best = go;
        }
    };
    // A map holds thousands of props and this runs every frame of a first
    // match: look in growing squares around the hero through the holder's
    // grid, and stop at the first square whose nearest find lies inside it
    // (nothing outside can be nearer). The grid draws no random numbers, so
    // the match is the same with or without the hint.
    if (ObjHolder* index = ObjHolder::Get()) {
        static std::vector<Transform*> near;
        for (float r = 12; r <= 400; r *= 2) {
            near.clear();
            if (!index->CollectNear({from.x - r, from.z - r}, {from.x + r, from.z + r}, near)) break;
            for (Transform* child : near) consider(child);
            if (best && bestD <= r * r) return best;
            best = nullptr;
            bestD = std::numeric_limits<float>::infinity();
        }
    }
    for (Transform* child : holder->children()) consider(child);
    return best;
}

void FirstMatchHint::Start() {
    if (PlayerPrefs::GetInt(kShownKey, 0) != 0) {
        Hide();
        return;
    }
    PlayerPrefs::SetInt(kShownKey, 1);
    if (Text* t = text.get()) t->text = kText;
}

void FirstMatchHint::Hide() {
    if (Text* t = text.get()) t->gameObject()->SetActive(false);
    if (UIRect* a = arrow.get()) a->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void FirstMatchHint::LateUpdate() {
    const MatchController* match = MatchController::Current();
    GameObject* hero = GameObject::FindWithTag("Player");
    const auto* pc = hero ? hero->GetComponent<playerControl>() : nullptr;
    if (!match || match->gameOverDO || match->eatenObjects >= kMeals || (pc && pc->playerDead)) {
        Hide();
        return;
    }
    const Camera* cam = Camera::main();
    const Canvas* canvas = Canvas::Of(gameObject());
    if (!cam || !canvas || !pc) return;
    const Vec2 size = canvas->size();
    const auto toCanvas = [&](Vec3 world) {
        const Vec3 v = cam->WorldToViewportPoint(world);
        return Vec2{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
    };
    const Vec3 feet = hero->transform()->position();
    const Vec2 at = toCanvas(feet);
    if (UIRect* r = textRect.get()) {
        // Low on the screen, clear of the ranking and the timer, unless the
        // hero stands low too (the camera stops short of the near wall).
        const float y = at.y > -size.y / 6 ? -0.5f * size.y + kTextFromEdge : 0.5f * size.y - kTextFromTop;
        r->setAnchoredPosition({0, y});
    }
    UIRect* a = arrow.get();
    if (!a) return;
    GameObject* prop = NearestEdible(feet, pc->scoreLevel);
    a->gameObject()->SetActive(prop != nullptr);
    if (!prop) return;
    // Measured on the ground, so the arrow points the way to walk.
    const Vec2 to = toCanvas(Vec3{prop->transform()->position().x, 0, prop->transform()->position().z}) - at;
    const float len = glm::length(to);
    if (len < 1e-3f) return;
    const Vec2 dir = to / len;
    a->setAnchoredPosition(at + dir * std::min(kArrowFromHero, len));
    a->transform()->setLocalRotation(
        math::FromEuler({0, 0, math::Atan2(dir.y, dir.x) * math::kRad2Deg - 90.0f}));
}
