#include "match/analytics/GameFlowAnalytics.h"

#include <algorithm>
#include <cstdint>

#include "framework/fire/ingameanalytics/QueuedEvent.h"
#include "game/GameEnums.h"
#include "game/Player.h"
#include "match/RankingBoard.h"
#include "platform/sdk/fire/AnalyticsNames.h"
#include "progression/heroes/CharacterSelector.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
void QueueLevelUp() {
    QueuedEvent::Log(
        std::string(AnalyticsNames::EventLevelUp),
        {{std::string(AnalyticsNames::ParameterCharacter), ToString(CharacterSelector::CurrentHero())}});
}

void QueuePlaced(const char* event, int place) {
    if (place == -1)
        QueuedEvent::Log(event);
    else
        QueuedEvent::Log(event, {{"place", std::int64_t{place}}});
}
}  // namespace

int GameFlowAnalytics::PlaceIn(const std::vector<Ref<Player>>& players) {
    std::vector<const Player*> live;
    for (const auto& ref : players)
        if (const Player* p = ref.get()) live.push_back(p);
    std::stable_sort(live.begin(), live.end(),
                     [](const Player* a, const Player* b) { return a->score > b->score; });
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i]->isPlayer) return static_cast<int>(i) + 1;
    return -1;
}

int GameFlowAnalytics::GetPlace() {
    // The ranking of the mode being played: the battle royale keeps its own.
    const RankingBoard* ranking = RankingBoard::Current();
    return ranking ? PlaceIn(ranking->players) : -1;
}

void GameFlowAnalytics::OnLevelLoading() { QueuedEvent::Log("Game_Started"); }

void GameFlowAnalytics::OnLevelCompleted() {
    const int place = GetPlace();
    if (place == 1) QueuedEvent::Log("Game_TimeOut_1stPlace");
    QueuePlaced("Game_TimeOut", place);
    QueueLevelUp();
}

void GameFlowAnalytics::OnLevelFailed() {
    QueuePlaced("Game_Failed", GetPlace());
    QueueLevelUp();
}

void GameFlowAnalytics::SceneLoaded(const std::string& name) {
    std::string event = "Scene_" + name;
    std::replace(event.begin(), event.end(), ' ', '_');
    QueuedEvent::Log(std::move(event));
}

}  // namespace Halvorn::Fire::InGameAnalytics
