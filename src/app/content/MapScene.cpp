#include "app/content/MapScene.h"

#include <nlohmann/json.hpp>

#include "app/content/ClassicTables.h"
#include "app/content/Content.h"
#include "match/Countdown_timer.h"
#include "match/LoadingGameCanvasInGame.h"
#include "match/QuitGame.h"
#include "match/bestScore.h"
#include "match/gameManage.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kWallLayer = 10;

Vec4 ColorOf(const nlohmann::json& j, Vec4 fallback) {
    if (!j.is_array() || j.size() != 4) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

GameObject* Block(const std::string& name, Vec3 center, Vec3 size, Vec4 color, int layer) {
    GameObject* go = GameObject::Create(name);
    go->setLayer(layer);
    go->transform()->setPosition(center);
    go->transform()->setLocalScale(size);  // a unit box, scaled
    go->AddComponent<BoxCollider>();
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = "box";
    r->material.SetColor("_Color", color);
    return go;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text = "") {
    GameObject* go = GameObject::Create(name, parent);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    return t;
}

void BuildHud(gameManage* gm, bestScore* best) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* c = canvas->transform();
    gm->timeShowText = Label("timeShowText", c, "02:00");
    gm->scoreText = Label("scoreText", c, "Kills: 0");

    GameObject* timeLast = GameObject::Create("timeLastUI", c);
    Label("timeLastText", timeLast->transform());
    timeLast->SetActive(false);
    gm->timeLastUI = timeLast;

    GameObject* over = GameObject::Create("gameOverUI", c);
    best->scoreText = Label("scoreText", over->transform());
    best->bestScoreText = Label("bestScoreText", over->transform());
    over->SetActive(false);
    gm->gameOverUI = over;

    GameObject* countdown = GameObject::Create("Countdown", c);
    auto* cd = countdown->AddComponent<Countdown_timer>();
    cd->coutdownDisplay = Label("coutdownDisplay", countdown->transform());
    cd->coutdownTime = ClassicTables::Get().countdownSeconds;

    GameObject* quitHolder = GameObject::Create("QuitGame", c);
    auto* quit = quitHolder->AddComponent<QuitGame>();
    GameObject* panel = GameObject::Create("quitPanel", quitHolder->transform());
    Label("quitText", panel->transform(), "Quit the match?");
    panel->SetActive(false);
    quit->quitPanel = panel;

    GameObject* loading = GameObject::Create("LoadingGameCanvasInGame", c);
    auto* lp = loading->AddComponent<LoadingGameCanvasInGame>();
    GameObject* child = GameObject::Create("loadingChild", loading->transform());
    child->SetActive(false);
    lp->loadingChild = child;
    Text* text = Label("loadingText", loading->transform());
    text->gameObject()->SetActive(false);
    lp->text = text;
}
}  // namespace

void BuildMapScene(const std::string& mapName) {
    nlohmann::json map;
    if (auto text = Resources::LoadText("maps/" + mapName + ".json")) {
        try {
            map = nlohmann::json::parse(*text);
        } catch (const std::exception& e) {
            Log::Error("map " + mapName + " is unreadable: " + e.what());
        }
    } else {
        Log::Error("map " + mapName + " is missing");
    }
    const float half = map.value("halfSize", 40.0f);
    const float wallH = map.value("wallHeight", 3.0f);
    const Vec4 ground = ColorOf(map.value("groundColor", nlohmann::json()), {0.4f, 0.5f, 0.4f, 1});
    const Vec4 wall = ColorOf(map.value("wallColor", nlohmann::json()), {0.3f, 0.3f, 0.3f, 1});

    Block("Ground", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, ground, 0);
    const float t = 1.0f;
    Block("WallN", {0, wallH / 2, half + t / 2}, {2 * half + 2 * t, wallH, t}, wall, kWallLayer);
    Block("WallS", {0, wallH / 2, -half - t / 2}, {2 * half + 2 * t, wallH, t}, wall, kWallLayer);
    Block("WallE", {half + t / 2, wallH / 2, 0}, {t, wallH, 2 * half}, wall, kWallLayer);
    Block("WallW", {-half - t / 2, wallH / 2, 0}, {t, wallH, 2 * half}, wall, kWallLayer);

    int n = 0;
    for (const auto& p : map.value("spawnPoints", nlohmann::json::array())) {
        GameObject* point = GameObject::Create("enemyCreatPoint" + std::to_string(n++));
        point->setTag("enemyCreatPoint");
        point->transform()->setPosition({p[0].get<float>(), 0, p[1].get<float>()});
    }

    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 18, -14});
    cam->transform()->setEulerAngles({52, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = ClassicTables::Get().cameraField.empty()
                                                    ? 60.0f
                                                    : ClassicTables::Get().cameraField.front();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->setEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    const ClassicTables& tables = ClassicTables::Get();
    GameObject* manager = GameObject::Create("gameManage");
    manager->setTag("gameManage");
    auto* gm = manager->AddComponent<gameManage>();
    gm->scoreAddCount = tables.scoreAddCount;
    gm->scoreAddEnemyCount = tables.scoreAddEnemyCount;
    gm->scoreLevelCount = tables.scoreLevelCount;
    gm->cameraField = tables.cameraField;
    gm->scaleNum = tables.scaleNum;
    gm->timeGame = tables.timeGame;
    gm->enemyCount = ContentOverrides::enemyCount.value_or(tables.enemyCount);
    gm->createEnemyAgainCD = tables.createEnemyAgainCD;
    auto* best = manager->AddComponent<bestScore>();
    manager->AddComponent<SoundPlayer>();
    BuildHud(gm, best);
}
