#include "app/autoplay/HeadlessMatches.h"

#include "app/MatchReporter.h"
#include "match/LeaderBoardController.h"
#include "match/LeaderBoardControllerBattle.h"
#include "match/battleManage.h"
#include "match/gameManage.h"

bool HeadlessMatches::Restart() {
    if (auto* gm = gameManage::Instance.get(); gm && gm->isActiveAndEnabled()) {
        gm->btnRestart();
        return true;
    }
    if (auto* bm = battleManage::Instance.get(); bm && bm->isActiveAndEnabled()) {
        bm->btnRestart();
        return true;
    }
    return false;
}

void HeadlessMatches::InstallRankingProbe() {
    MatchReporter::rankingProbe = [](int& place, int& players) {
        const RankingBoard* ranking = nullptr;
        if (auto* r = LeaderBoardControllerBattle::Instance.get(); r && r->enabled()) ranking = r;
        if (auto* r = LeaderBoardController::Instance.get(); r && r->enabled()) ranking = r;
        return ranking && ranking->PlayerPlace(place, players);
    };
}
