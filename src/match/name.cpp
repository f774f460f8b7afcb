#include "match/name.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/WorldText.h"

using namespace platform;

Color name::GetColor() {
    // An empty list has no colour to hand out: keep the current one rather
    // than index past the end.
    if (colorList.empty()) return nameColor;
    const int count = static_cast<int>(colorList.size());
    if (LastColorID >= count || LastColorID < 0) {
        LastColorID = 1;
        return colorList[0];
    }
    return colorList[static_cast<std::size_t>(LastColorID++)];
}

void name::Initalize() {
    nameColor = GetColor();
    if (Transform* t = transform()->Find("nameText"))
        if (auto* text = t->gameObject()->GetComponent<WorldText>()) text->color = nameColor;
}

void name::Update() {
    GameObject* target = parentObj.get();
    if (!target || target->destroyRequested()) {
        GameObject::Destroy(gameObject());
        return;
    }
    Transform* t = target->transform();
    transform()->setPosition(t->position() + Vec3{0, 0, -0.5f * t->localScale().z});
}
