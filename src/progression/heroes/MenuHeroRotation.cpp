#include "progression/heroes/MenuHeroRotation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

void MenuHeroRotation::OnEnable() {
    if (GameObject* h = heroHolder.get()) defaultRotation_ = h->transform()->rotation();
    CharacterSelector::OnCharacterChange.Add(Delegate<>::Bind<&MenuHeroRotation::OnCharacterChange>(this));
}

void MenuHeroRotation::OnDisable() {
    CharacterSelector::OnCharacterChange.Remove(Delegate<>::Bind<&MenuHeroRotation::OnCharacterChange>(this));
}

void MenuHeroRotation::OnCharacterChange() {
    if (GameObject* h = heroHolder.get()) h->transform()->setRotation(defaultRotation_);
}

void MenuHeroRotation::Update() {
    const float x = Input::mousePosition().x;
    if (Input::GetMouseButtonDown(0) && !dragging_) {
        startingPosition_ = x;
        dragging_ = true;
    }
    if (Input::GetMouseButton(0)) {
        const float d = std::abs(x - startingPosition_);
        float angle = std::clamp(d * rotateSpeed * Time::deltaTime(), 0.0f, 1.5f);
        if (d > 25.0f && x > startingPosition_) angle = -angle;
        if (GameObject* h = heroHolder.get()) {
            Transform* t = h->transform();
            t->setRotation(t->rotation() * glm::angleAxis(angle * math::kDeg2Rad, Vec3{0, 1, 0}));
        }
    }
    if (Input::GetMouseButtonUp(0)) dragging_ = false;
}
