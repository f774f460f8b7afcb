#include "game/GameEventsListener.h"

#include "game/GameStateManager.h"
#include "platform/engine/SceneManager.h"

using namespace platform;

namespace qendo {

void GameEventsListener::OnEnable() {
    GameStateManager::OnLevelLoading.Add(Delegate<>::Bind<&GameEventsListener::LevelLoading>(this));
    GameStateManager::OnLevelCompleted.Add(Delegate<>::Bind<&GameEventsListener::LevelCompleted>(this));
    GameStateManager::OnLevelFailed.Add(Delegate<>::Bind<&GameEventsListener::LevelFailed>(this));
    SceneManager::activeSceneChanged.Add(
        Delegate<const Scene&, const Scene&>::Bind<&GameEventsListener::ActiveSceneChanged>(this));
}

void GameEventsListener::OnDisable() {
    GameStateManager::OnLevelLoading.Remove(Delegate<>::Bind<&GameEventsListener::LevelLoading>(this));
    GameStateManager::OnLevelCompleted.Remove(Delegate<>::Bind<&GameEventsListener::LevelCompleted>(this));
    GameStateManager::OnLevelFailed.Remove(Delegate<>::Bind<&GameEventsListener::LevelFailed>(this));
    SceneManager::activeSceneChanged.Remove(
        Delegate<const Scene&, const Scene&>::Bind<&GameEventsListener::ActiveSceneChanged>(this));
}

void GameEventsListener::ActiveSceneChanged(const Scene&, const Scene& to) { SceneLoaded(to.name); }

}  // namespace qendo
