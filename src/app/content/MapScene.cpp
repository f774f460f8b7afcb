#include "app/content/MapScene.h"

#include <nlohmann/json.hpp>

#include "app/content/CameraFollow.h"
#include "app/content/ClassicTables.h"
#include "app/content/Content.h"
#include "app/content/MapProps.h"
#include "app/content/MapValidator.h"
#include "app/content/MatchDifficulty.h"
#include "app/content/MatchHud.h"
#include "app/content/Templates.h"
#include "match/MinimapCamera.h"
#include "match/ObjHolder.h"
#include "match/battleManage.h"
#include "match/bestScore.h"
#include "match/cameraRay.h"
#include "match/gameManage.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// A map's list by reference: value() would copy it, and a generated map's
// props run to megabytes, all held twice at the peak of a load.
const nlohmann::json& ListOf(const nlohmann::json& map, const char* key) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto it = map.find(key);
    return it != map.end() ? *it : kNone;
}

Vec4 ColorOf(const nlohmann::json& j, Vec4 fallback) {
    if (j.is_null()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

GameObject* Block(const std::string& name, Vec3 center, Vec3 size, Vec4 color, int layer,
                  const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->setTag(tag);
    go->setLayer(layer);
    go->transform()->setPosition(center);
    go->transform()->setLocalScale(size);  // a unit box, scaled
    go->AddComponent<BoxCollider>();
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("box");
    r->material.SetColor("_Color", color);
    return go;
}

// Nothing of a broken map is built: no controller, so no match is played or
// counted, and the run ends with an error instead.
void RefuseMap(const std::string& name, const std::string& where, const std::string& problem) {
    Log::Error("map {} cannot be played: {}: {}", name, where, problem);
    Application::Quit(1);
}
}  // namespace

void BuildMapScene(const std::string& mapName) {
    const std::string resource = "maps/" + mapName + ".json";
    const std::string path = Resources::PathOf(resource);
    const std::string where = path.empty() ? resource : path;
    const auto text = Resources::LoadText(resource);
    std::string problem = "missing";
    if (text)
        if (auto map = MapValidator::Read(*text, problem)) return BuildMapFrom(*map);
    RefuseMap(mapName, where, problem);
}

void BuildMapFrom(const nlohmann::json& map) {
    if (auto problem = MapValidator::FirstProblem(map))
        return RefuseMap("(generated)", "in memory", *problem);
    const float half = map.value("halfSize", 40.0f);
    // Taller than the biggest character's underside, so nobody walks over them.
    const float wallH = map.value("wallHeight", 8.0f);
    const Vec4 ground = ColorOf(map.value("groundColor", nlohmann::json()), {0.4f, 0.5f, 0.4f, 1});
    const Vec4 wall = ColorOf(map.value("wallColor", nlohmann::json()), {0.3f, 0.3f, 0.3f, 1});

    Block("Ground", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, ground, 0);
    const float t = 1.0f;
    const int wallLayer = CharacterShape::kWallLayer;
    // The walls fade, as the tall scenery does, when they stand between the
    // camera and the middle of its view.
    const char* fades = "hideEnv";
    Block("WallN", {0, wallH / 2, half + t / 2}, {2 * half + 2 * t, wallH, t}, wall, wallLayer, fades);
    Block("WallS", {0, wallH / 2, -half - t / 2}, {2 * half + 2 * t, wallH, t}, wall, wallLayer, fades);
    Block("WallE", {half + t / 2, wallH / 2, 0}, {t, wallH, 2 * half}, wall, wallLayer, fades);
    Block("WallW", {-half - t / 2, wallH / 2, 0}, {t, wallH, 2 * half}, wall, wallLayer, fades);

    int n = 0;
    for (const auto& p : ListOf(map, "spawnPoints")) {
        GameObject* point = GameObject::Create("enemyCreatPoint" + std::to_string(n++));
        point->setTag("enemyCreatPoint");
        point->transform()->setPosition({p[0].get<float>(), 0, p[1].get<float>()});
    }

    GameObject::Create("ObjHolder")->AddComponent<ObjHolder>()->smoke = "smoke_fx";
    BuildProps(ListOf(map, "props"));
    BuildScenery(ListOf(map, "scenery"));

    const ClassicTables& tables = ClassicTables::Get();
    const MatchDifficulty& difficulty = MatchDifficulty::Begin();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 18, -14});
    cam->transform()->setEulerAngles({52, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView =
        tables.cameraField.empty() ? 60.0f : tables.cameraField.front();
    cam->AddComponent<cameraRay>();
    cam->AddComponent<CameraFollow>()->halfSize = half;

    GameObject* minimap = GameObject::Create("MinimapCamera");
    auto* mc = minimap->AddComponent<Camera>();
    mc->orthographic = true;
    mc->orthographicSize = static_cast<float>(MinimapCamera::kStartSize);
    mc->targetTexture = "minimap";
    mc->depth = 1;
    minimap->AddComponent<MinimapCamera>()->camera = mc;

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->setEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    GameObject* manager = GameObject::Create("gameManage");
    manager->setTag("gameManage");
    auto* gm = manager->AddComponent<gameManage>();
    auto* bm = manager->AddComponent<battleManage>();
    gm->scoreAddCount = bm->scoreAddCount = tables.scoreAddCount;
    gm->scoreAddEnemyCount = bm->scoreAddEnemyCount = tables.scoreAddEnemyCount;
    gm->scoreLevelCount = bm->scoreLevelCount = tables.scoreLevelCount;
    gm->cameraField = bm->cameraField = tables.cameraField;
    gm->scaleNum = bm->scaleNum = tables.scaleNum;
    gm->timeGame = tables.timeGame;
    gm->enemyCount = ContentOverrides::enemyCount.value_or(difficulty.classicBots);
    bm->enemyCount = ContentOverrides::enemyCount.value_or(difficulty.battleBots);
    gm->createEnemyAgainCD = difficulty.respawnPeriod;
    // From the first level-up on: a wider view from the start showed the
    // small player the bots coming and ended fewer battles by elimination.
    for (float& field : bm->cameraField) field += difficulty.battleWiderView;
    auto* best = manager->AddComponent<bestScore>();
    manager->AddComponent<SoundPlayer>();
    BuildMatchHud(*gm, *bm, *best);
}
