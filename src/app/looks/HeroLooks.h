// The eleven heroes as the player sees them: a model per hero built from
// primitives (distinct silhouettes: the chicken's beak and comb, the rat's
// snout and tail, the monster's horns...), five skins each, and the match and
// menu templates that wear them ("Game/<Hero>", "Menu/<Hero>Menu"). The bots
// wear the same models (bot k is hero k).
//
// Models are named "Hero/<Hero>" and drawn on the "Body" child, whose space
// runs from the feet (y -1) to the top of the head (y 1), facing +Z. Skin
// colours tint the body parts; eyes, beaks and tools keep their colours.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace platform {
class GameObject;
}  // namespace platform

class HeroLooks {
public:
    static constexpr int kSkins = 5;

    static std::string ModelName(DinoType hero) { return "Hero/" + ToString(hero); }
    static std::string RoarClip(DinoType hero) { return "roar_" + ToString(hero); }
    // Skin i of a hero: the hero's own colour first, then four alternatives.
    static platform::Color SkinColor(DinoType hero, int skin);
    static std::vector<platform::Material> Skins(DinoType hero);

    static void RegisterModels();
    // Registers the match and menu templates of every hero, ahead of the
    // stand-ins (which then leave the names alone).
    static void RegisterTemplates();

    static platform::GameObject* BuildGame(DinoType hero);
    static platform::GameObject* BuildMenu(DinoType hero);
};
