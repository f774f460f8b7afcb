// Stand-in hero models until the heroes get their real looks: for every hero
// a menu model "Menu/<Name>Menu" and a match model "Game/<Name>", each a root
// object with the model component and a "Body" child that draws a capsule in
// the hero's colour. Every model carries five skins (tints of that colour).
// A template already registered under one of these names is left alone, so
// richer models win whichever registers first.
#pragma once
#include <string>

#include "game/GameEnums.h"

class HeroTemplates {
public:
    static constexpr int kSkins = 5;
    static std::string MenuName(DinoType hero) { return "Menu/" + ToString(hero) + "Menu"; }
    static std::string GameName(DinoType hero) { return "Game/" + ToString(hero); }

    static void RegisterAll();
};
