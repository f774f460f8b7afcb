#include "app/balance/BotWitness.h"

#include "app/balance/MatchWatch.h"
#include "match/enemy.h"
#include "platform/engine/GameObject.h"

using namespace platform;

void BotWitness::LateUpdate() {
    const auto* bot = GetComponent<enemy>();
    if (!bot || bot->speed <= 0 || !MatchWatch::running()) return;
    auto& n = MatchWatch::counters();
    n.speedRatioSum += bot->speedTemp / bot->speed;
    ++n.speedSamples;
}

void BotWitness::OnMessage(std::string_view message) {
    if (message == "YouAreEaten") eatenByPlayer_ = true;
}

void BotWitness::OnDestroy() {
    // Bots go only by being eaten while a match runs; afterwards, with the scene.
    if (!eatenByPlayer_ && MatchWatch::running()) ++MatchWatch::counters().botsEatenByBots;
}
