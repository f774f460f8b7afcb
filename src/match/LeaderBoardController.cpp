#include "match/LeaderBoardController.h"

#include "match/GameState.h"

void LeaderBoardController::Awake() {
    if (GameState::currentMode() != static_cast<int>(GameMode::normal)) {
        setEnabled(false);
        return;
    }
    Instance = this;
    OnScore.Add(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(static_cast<RankingBoard*>(this)));
    Init();
}

void LeaderBoardController::Start() {
    if (!testPlayerScale) return;
    RemoveDestroyed();
    for (std::size_t i = players.size(); i-- > 0;)
        if (players[i]->isPlayer) players[i]->score += 1000;
}

void LeaderBoardController::OnDestroy() {
    OnScore.Remove(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(static_cast<RankingBoard*>(this)));
    if (Instance.get() == this) Instance = nullptr;
}
