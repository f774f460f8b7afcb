#include "app/autoplay/HeadlessMatches.h"

#include "app/MatchReporter.h"
#include "match/MatchController.h"
#include "match/RankingBoard.h"

using namespace platform;

bool HeadlessMatches::Restart() {
    MatchController* match = MatchController::Current();
    if (!match || !match->isActiveAndEnabled()) return false;
    match->btnRestart();
    return true;
}

void HeadlessMatches::InstallRankingProbe() {
    MatchReporter::rankingProbe = [](int& place, int& players) {
        const RankingBoard* ranking = RankingBoard::Current();
        return ranking && ranking->enabled() && ranking->PlayerPlace(place, players);
    };
}
