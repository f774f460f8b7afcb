#include "match/LeaderBoardControllerBattle.h"

#include "match/battleManage.h"

using namespace platform;

void LeaderBoardControllerBattle::Awake() {
    if (Open(GameMode::battle, OnScore)) Instance = this;
}

void LeaderBoardControllerBattle::OnDestroy() {
    Close(OnScore);
    if (Instance.get() == this) Instance = nullptr;
}

void LeaderBoardControllerBattle::AfterFirstLine(const Player& leader) {
    battleManage* m = manager.get();
    if (!m || m->scoreLevelCount.empty()) return;
    if (leader.score > m->scoreLevelCount.back()) m->EndByLastThreshold(leader.isPlayer);
}
