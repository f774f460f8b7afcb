#include "match/LeaderBoardController.h"

using namespace platform;

void LeaderBoardController::Awake() {
    if (Open(GameMode::normal, OnScore)) Instance = this;
}

void LeaderBoardController::Start() {
    if (!testPlayerScale) return;
    RemoveDestroyed();
    for (std::size_t i = players.size(); i-- > 0;)
        if (players[i]->isPlayer) players[i]->score += 1000;
}

void LeaderBoardController::OnDestroy() {
    Close(OnScore);
    if (Instance.get() == this) Instance = nullptr;
}
