#include "app/content/Content.h"

#include "app/content/MapScene.h"
#include "app/content/Templates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsSystem.h"

namespace {
// Until the start-up scene and the menu exist, index 1 hands straight to "main",
// and "main" is an empty menu.
void BuildStartupPlaceholder() {
    struct Forward : Component {
        void Start() override { SceneManager::LoadScene("main"); }
    };
    GameObject::Create("Startup")->AddComponent<Forward>();
}
void BuildMenuPlaceholder() { GameObject::Create("Menu"); }
}  // namespace

void RegisterContent() {
    PhysicsSystem::Install();
    RegisterMatchTemplates();
    if (!SceneManager::Has("startup")) SceneManager::Register("startup", 1, &BuildStartupPlaceholder);
    if (!SceneManager::Has("main")) SceneManager::Register("main", 2, &BuildMenuPlaceholder);
    const char* maps[] = {"City", "SciFi", "Pirate", "Town"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = maps[i];
        SceneManager::Register(name, 3 + i, [name] { BuildMapScene(name); });
    }
}
