// The look of the game: models for the heroes, bots, props and scenery, the
// sprites, and the layout of the match HUD. Nothing here decides anything in
// the game: no collider, tag, layer or random number is touched, so a match
// plays out the same with or without its looks.
//
// The looks are dressed only when enabled, which the window does when it
// opens: headless runs build exactly the scenes they always did. The models
// and the hero templates are registered at start-up either way; the sprites,
// which only a window shows, are drawn when the looks are first enabled.
//
// Where the content calls in:
//   - every bot template:    Looks::DressBot(root, k)   (bot k wears hero k)
//   - the player template:   Looks::DressPlayer(root)
//   - map scenes:            dressed when they have loaded (Looks::DressMap),
//                            props with Looks::DressProp, scenery with
//                            Looks::BuildScenery, the HUD with HudLooks.
//   - heroes:                the "Game/<Hero>" and "Menu/<Hero>Menu" templates.
#pragma once
#include <string>

#include "game/GameEnums.h"

namespace platform {
class GameObject;
struct Scene;
}  // namespace platform

class Looks {
public:
    static void Enable(bool on = true);
    static bool enabled() { return enabled_; }

    // Registers models, hero templates and the scene listener.
    static void Install();

    static void DressBot(platform::GameObject* root, int k);
    static void DressPlayer(platform::GameObject* root);
    static void DressProp(platform::GameObject* prop, ObjectType kind, int level, Map map);
    static void BuildScenery(Map map, float halfSize);
    // Dresses a freshly loaded map scene: props, scenery and HUD.
    static void DressMap(const std::string& sceneName);
    static Map MapNamed(const std::string& name);

private:
    static void OnSceneLoaded(const platform::Scene& scene);
    static void DressRing(platform::GameObject* root);
    static inline bool enabled_ = false;
};
