// On every in-match hero model: wears the skin the player last chose in the
// menu for this hero.
#pragma once
#include "progression/heroes/HeroModel.h"

class CharacterInGame : public HeroModel {
protected:
    void OnEnable() override;
};
