#include "progression/heroes/CharacterInGame.h"

#include "progression/heroes/CharacterSelector.h"

using namespace platform;

void CharacterInGame::OnEnable() {
    if (CharacterSelector* selector = CharacterSelector::Instance()) {
        if (const Dinosaur* hero = selector->SelectedDinosaur()) SetSkin(hero->lastUsedSkin());
        return;
    }
    // A match scene started on its own: the stored choice, read the same way.
    SetSkin(Dinosaur(CharacterSelector::CurrentHero(), 0).lastUsedSkin());
}
