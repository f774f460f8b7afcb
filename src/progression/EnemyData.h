// On every bot template: the bot's hero type, and the statistics of its death
// when the player eats it (the player sends "YouAreEaten" to the bot's object).
#pragma once
#include "game/GameEnums.h"
#include "platform/engine/Component.h"

class EnemyData : public platform::Component {
public:
    DinoType dinoType = DinoType::Drinker;  // template data

protected:
    void OnMessage(std::string_view message) override;
};
