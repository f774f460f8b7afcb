#include "app/looks/Looks.h"

#include "app/looks/BumpHint.h"
#include "app/looks/HeroLooks.h"
#include "app/looks/HeroMotion.h"
#include "app/looks/HudLooks.h"
#include "app/looks/LevelBadge.h"
#include "app/looks/LookSprites.h"
#include "app/looks/MenuSprites.h"
#include "app/looks/PropLooks.h"
#include "app/looks/SceneryLooks.h"
#include "match/EnemyInGame.h"
#include "match/objScore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

using namespace platform;

void Looks::Install() {
    HeroLooks::RegisterModels();
    PropLooks::RegisterModels();
    SceneryLooks::RegisterModels();
    HeroLooks::RegisterTemplates();
    const auto listener = Delegate<const Scene&>::Bind<&Looks::OnSceneLoaded>();
    if (!SceneManager::sceneLoaded.Contains(listener)) SceneManager::sceneLoaded.Add(listener);
}

void Looks::Enable(bool on) {
    enabled_ = on;
    // Drawn by code pixel by pixel (a tenth of a second of start-up) and read
    // only by the window's painter: drawn once, when a window first wants them.
    static bool drawn = false;
    if (!on || drawn) return;
    drawn = true;
    LookSprites::RegisterAll();
    MenuSprites::RegisterAll();
}

Map Looks::MapNamed(const std::string& name) {
    for (Map m : {Map::City, Map::SciFi, Map::Pirate, Map::Town})
        if (ToString(m) == name) return m;
    return Map::None;
}

void Looks::DressRing(GameObject* root) {
    if (Transform* quad = root->transform()->Find("Ring/Quad"))
        if (auto* r = quad->gameObject()->GetComponent<MeshRenderer>()) {
            r->SetBoundsSize(r->LocalBoundsSize());
            r->SetMesh("ring");
        }
}

void Looks::DressBot(GameObject* root, int k) {
    if (!enabled_ || !root) return;
    const auto hero = static_cast<DinoType>(k >= 0 && k <= static_cast<int>(DinoType::Boy) ? k : 0);
    // The body is the renderer that wears the bot's skins.
    auto* skins = root->GetComponentInChildren<EnemyInGame>(true);
    MeshRenderer* body = skins ? skins->mRenderer.get() : nullptr;
    if (!body)
        if (Transform* model = root->transform()->Find("Model"))
            body = model->gameObject()->GetComponentInChildren<MeshRenderer>(true);
    if (body) {
        body->SetBoundsSize(body->LocalBoundsSize());
        body->SetMesh(HeroLooks::ModelName(hero));
        body->material = HeroLooks::Skins(hero).front();
        body->showWhenHidden = true;
        body->gameObject()->AddComponent<HeroMotion>();
    }
    if (skins) skins->skins = HeroLooks::Skins(hero);
    DressRing(root);
    LevelBadge::Attach(root);
    BumpHint::Attach(root);
}

void Looks::DressPlayer(GameObject* root) {
    if (!enabled_ || !root) return;
    DressRing(root);
    LevelBadge::Attach(root);
}

void Looks::DressProp(GameObject* prop, ObjectType kind, int level, Map map) {
    if (!enabled_) return;
    PropLooks::Dress(prop, kind, level, map);
}

void Looks::BuildScenery(Map map, float halfSize) {
    if (!enabled_) return;
    SceneryLooks::Build(map, halfSize);
}

void Looks::DressMap(const std::string& sceneName) {
    const Map map = MapNamed(sceneName);
    if (!enabled_ || map == Map::None) return;
    for (objScore* prop : FindObjectsOfType<objScore>(true))
        DressProp(prop->gameObject(), prop->objectType, prop->objLevel, map);
    float half = 40;
    if (GameObject* ground = GameObject::Find("Ground")) half = ground->transform()->localScale().x / 2;
    BuildScenery(map, half);
    if (GameObject* hud = GameObject::Find("Canvas"); hud && hud->GetComponent<Canvas>())
        HudLooks::Dress(hud);
}

void Looks::OnSceneLoaded(const Scene& scene) { DressMap(scene.name); }
