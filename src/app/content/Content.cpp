#include "app/content/Content.h"

#include "app/content/MapScene.h"
#include "app/content/PortraitScene.h"
#include "app/content/Templates.h"
#include "app/menu/MenuScene.h"
#include "app/menu/SplashScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"

using namespace platform;

void RegisterContent() {
    PhysicsSystem::Install();
    RegisterMatchTemplates();
    if (!SceneManager::Has(SplashScene::kName))
        SceneManager::Register(SplashScene::kName, SplashScene::kBuildIndex, &SplashScene::Build);
    if (!SceneManager::Has(MenuScene::kName))
        SceneManager::Register(MenuScene::kName, MenuScene::kBuildIndex, &MenuScene::Build);
    const char* maps[] = {"City", "SciFi", "Pirate", "Town"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = maps[i];
        SceneManager::Register(name, 3 + i, [name] { BuildMapScene(name); });
    }
    PortraitScene::Register();
}
