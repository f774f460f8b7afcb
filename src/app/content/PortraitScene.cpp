#include "app/content/PortraitScene.h"

#include "app/looks/HeroLooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

using namespace platform;

void PortraitScene::Register() {
    if (!SceneManager::Has(kName)) SceneManager::Register(kName, -1, &PortraitScene::Build);
}

void PortraitScene::Build() {
    // The chicken: its beak and comb read at the smallest icon sizes.
    GameObject* hero = HeroLooks::BuildGame(DinoType::Chicken);
    hero->transform()->setEulerAngles({0, 215, 0});

    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 1.25f, -3.6f});
    cam->transform()->setEulerAngles({6, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.98f, 0.80f, 0.25f, 1};

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->setEulerAngles({40, -30, 0});
    sun->AddComponent<Light>();
}
