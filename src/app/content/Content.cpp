#include "app/content/Content.h"

#include "app/content/MapScene.h"
#include "app/content/Templates.h"
#include "game/GameState.h"
#include "game/GameStateManager.h"
#include "match/bestScore.h"
#include "match/gameManageMain.h"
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
// A stand-in menu until the real one is built: it shows the best score, then
// presses start by itself and loads the selected map, as the menu's start flow does.
class MenuPlaceholder : public Component {
protected:
    void OnEnable() override {
        GameStateManager::OnLevelLoading.Add(Delegate<>::Bind<&MenuPlaceholder::Go>(this));
    }
    void OnDisable() override {
        GameStateManager::OnLevelLoading.Remove(Delegate<>::Bind<&MenuPlaceholder::Go>(this));
    }
    void Start() override {
        Invoke(
            [this] {
                if (auto* b = GetComponent<gameManageMain>()) b->btnStart();
            },
            1.0f);
    }

private:
    void Go() { SceneManager::LoadScene(GameState::GetMapName()); }
};

void BuildMenuPlaceholder() {
    GameObject* menu = GameObject::Create("Menu");
    menu->AddComponent<bestScore>();
    menu->AddComponent<gameManageMain>();
    menu->AddComponent<MenuPlaceholder>();
}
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
