// Tells the house ads what the player has just played, so that they advertise
// something else: the current mode and map, named as the cards name them.
#include "app/content/HouseAdTopics.h"

#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "game/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/local/ads/HouseAdPresenter.h"

using namespace platform;

namespace {
std::vector<std::string> JustPlayed() {
    return {ToString(GameState::currentMode()), ToString(static_cast<Map>(GameState::currentMap()))};
}
}  // namespace

void InstallHouseAdTopics() { HouseAdPresenter::justPlayed = &JustPlayed; }
