#include "game/GameStateManager.h"

#include "platform/engine/GameObject.h"

using namespace platform;

void GameStateManager::Awake() {
    if (instance_ && instance_.get() != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
}
