// The match's analytics: "Game_Started" when a match is about to load, the
// time-out or failure events with the player's place when it ends, the
// service's level-up event with the hero played, and "Scene_<name>" (spaces
// made underscores) on every scene change. Every event is built at the
// trigger and queued; the sending happens on later frames, in order.
#pragma once
#include <string>
#include <vector>

#include "game/GameEventsListener.h"
#include "platform/engine/Object.h"

class Player;

namespace Halvorn::Fire::InGameAnalytics {

class GameFlowAnalytics : public qendo::GameEventsListener {
public:
    // The player's 1-based place in the current match ranking (stable order
    // on equal scores), or -1 when there is no ranking or no player in it.
    static int GetPlace();
    static int PlaceIn(const std::vector<platform::Ref<Player>>& players);

protected:
    void OnLevelLoading() override;
    void OnLevelCompleted() override;
    void OnLevelFailed() override;
    void SceneLoaded(const std::string& name) override;
};

}  // namespace Halvorn::Fire::InGameAnalytics
