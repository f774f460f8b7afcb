#include "progression/heroes/CharacterInMainMenu.h"

void CharacterInMainMenu::Awake() { sound = GetComponent<AudioSource>(); }

void CharacterInMainMenu::Roar() {
    if (AudioSource* s = sound.get()) s->Play();
}
