#include "progression/EnemyData.h"

#include "progression/heroes/CharacterSelector.h"
#include "progression/stats/DataPrefs.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

void EnemyData::OnMessage(std::string_view message) {
    if (message != "YouAreEaten") return;
    DataPrefs::OnEnemyEaten(dinoType);
    GamePlayDataCollector::EnemyKilled(CharacterSelector::CurrentHero(), dinoType);
}
