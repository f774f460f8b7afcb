#include "match/LeaderBoardControllerBattle.h"

#include "match/GameState.h"
#include "match/battleManage.h"

void LeaderBoardControllerBattle::Awake() {
    if (GameState::currentMode() != static_cast<int>(GameMode::battle)) {
        setEnabled(false);
        return;
    }
    Instance = this;
    OnScore.Add(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(static_cast<RankingBoard*>(this)));
    Init();
}

void LeaderBoardControllerBattle::OnDestroy() {
    OnScore.Remove(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(static_cast<RankingBoard*>(this)));
    if (Instance.get() == this) Instance = nullptr;
}

void LeaderBoardControllerBattle::AfterFirstLine(const Player& leader) {
    battleManage* m = manager.get();
    if (!m || m->scoreLevelCount.empty()) return;
    if (leader.score > m->scoreLevelCount.back()) m->EndByLastThreshold(leader.isPlayer);
}
