// On every menu hero model: the skins with their button images, and a roar.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "progression/heroes/HeroModel.h"

class CharacterInMainMenu : public HeroModel {
public:
    std::vector<std::string> skinsSprite;  // button image i shows skin i
    platform::Ref<platform::AudioSource> sound;

    // Plays the model's own clip once. Meant for the model's animation or a
    // control; nothing in code calls it.
    void Roar();

protected:
    void Awake() override;
};
