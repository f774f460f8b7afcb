// The battle ranking: the classic ranking plus the end of the match as soon
// as the leader's score passes the last level threshold.
#pragma once
#include "match/RankingBoard.h"
#include "platform/engine/CallbackList.h"

class battleManage;

class LeaderBoardControllerBattle : public RankingBoard {
public:
    static inline platform::Ref<LeaderBoardControllerBattle> Instance;
    static inline platform::CallbackList<> OnScore;
    platform::Ref<battleManage> manager;

protected:
    void Awake() override;
    void OnDestroy() override;
    void AfterFirstLine(const Player& leader) override;
};
