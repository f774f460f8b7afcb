#include "progression/heroes/CharacterInMainMenu.h"

#include "platform/engine/GameObject.h"

using namespace platform;

void CharacterInMainMenu::Awake() { sound = GetComponent<AudioSource>(); }

void CharacterInMainMenu::Roar() {
    if (AudioSource* s = sound.get()) s->Play();
}
