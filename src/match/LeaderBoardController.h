// The classic match's live ranking. Characters register on their first frame
// and raise OnScore after every gain; the ranking re-sorts and redraws then.
#pragma once
#include "match/RankingBoard.h"
#include "platform/engine/CallbackList.h"

class LeaderBoardController : public RankingBoard {
public:
    static inline platform::Ref<LeaderBoardController> Instance;
    static inline platform::CallbackList<> OnScore;
    bool testPlayerScale = false;  // test switch: gives the player 1000 points at the start

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
