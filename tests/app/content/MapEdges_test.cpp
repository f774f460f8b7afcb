// What the camera and the characters meet at the map's edges: the view stops
// short of the walls, the near wall fades when it stands in front of the
// hero, and every spawn point faces into the map.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/content/CameraFollow.h"
#include "app/content/Content.h"
#include "app/content/MapScene.h"
#include "game/GameState.h"
#include "match/Countdown_timer.h"
#include "match/cameraRay.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr const char* kMaps[] = {"City", "SciFi", "Pirate", "Town"};

nlohmann::json LoadMap(const char* name) {
    const auto text = Resources::LoadText(std::string("maps/") + name + ".json");
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

class MapEdgesTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::ResetToHeadless();
        EngineFixture::TearDown();
    }
};
}  // namespace

// A character spawns with no rotation, facing +z: there must be map ahead.
TEST(MapSpawnTest, EverySpawnPointFacesIntoTheMap) {
    for (const char* name : kMaps) {
        const nlohmann::json map = LoadMap(name);
        ASSERT_TRUE(map.is_object()) << name;
        const float half = map.at("halfSize").get<float>();
        for (const auto& p : map.at("spawnPoints")) {
            const float x = p.at(0).get<float>(), z = p.at(1).get<float>();
            EXPECT_LT(std::abs(x), half - 2) << name << " " << p;
            EXPECT_GT(z, -half + 2) << name << " " << p;
            EXPECT_GE(half - z, 16.0f) << name << " " << p << ": starts facing the far wall";
        }
    }
}

TEST_F(MapEdgesTest, TheViewShowsLittleBeyondTheWallsAndKeepsThePlayerInIt) {
    constexpr float kHalf = 40;
    struct Size {
        int w, h;
    };
    for (Size screen : {Size{800, 600}, Size{1280, 720}, Size{1920, 1080}}) {
        Screen::SetSize(screen.w, screen.h);
        for (float fov : {60.0f, 72.0f, 84.0f}) {
            GameObject* player = GameObject::Create("Player");
            player->setTag("Player");
            GameObject* go = GameObject::Create("Main Camera");
            go->transform()->setEulerAngles({52, 0, 0});
            auto* cam = go->AddComponent<Camera>();
            cam->fieldOfView = fov;
            auto* follow = go->AddComponent<CameraFollow>();
            follow->halfSize = kHalf;
            const std::string what = std::to_string(screen.w) + "x" + std::to_string(screen.h) + " fov " +
                                     std::to_string(static_cast<int>(fov));
            // The far corners, where the view would show the most outside.
            for (float x : {-kHalf + 0.5f, kHalf - 0.5f}) {
                player->transform()->setPosition({x, 0, kHalf - 0.5f});
                Step();
                const Vec3 c = go->transform()->position();
                // The far wall's foot in the middle column, the side wall's at the followed depth.
                const Vec3 far = cam->WorldToViewportPoint({c.x, 0, kHalf});
                const Vec3 side = cam->WorldToViewportPoint({x > 0 ? kHalf : -kHalf, 0, c.z + 14});
                EXPECT_GE(far.y, 1 - follow->outsideAhead - 0.01f) << what;
                EXPECT_GE(side.x, follow->outsideSide - 0.01f) << what;
                EXPECT_LE(side.x, 1 - follow->outsideSide + 0.01f) << what;
                const Vec3 seen = cam->WorldToViewportPoint(player->transform()->position());
                EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << what << " " << seen.x << "," << seen.y;
            }
            GameObject::Destroy(go);
            GameObject::Destroy(player);
            Step();
        }
    }
}

TEST_F(MapEdgesTest, TheNearWallFadesWhenItStandsInFrontOfTheHero) {
    RegisterContent();
    nlohmann::json map = LoadMap("City");
    map["props"] = nlohmann::json::array();
    map["scenery"] = nlohmann::json::array();
    GameState::setCurrentMode(GameMode::normal);
    {
        Engine::ConstructionScope scope;
        BuildMapFrom(map);
    }
    Step();
    // Past the countdown, so that physics steps run.
    for (auto* cd : FindObjectsOfType<Countdown_timer>()) cd->setEnabled(false);
    Time::setTimeScale(1);
    GameObject* hero = GameObject::FindWithTag("Player");
    GameObject* wall = GameObject::Find("WallS");
    ASSERT_TRUE(hero && wall);
    const float half = map.at("halfSize").get<float>();
    hero->transform()->setPosition({3, 0, -half + 1.0f});
    Step(5);
    EXPECT_EQ(Camera::main()->GetComponent<cameraRay>()->hitObj.get(), wall);
    EXPECT_FLOAT_EQ(wall->GetComponent<MeshRenderer>()->material.GetColor("_Color").a,
                    cameraRay::kFadedAlpha);
    hero->transform()->setPosition({3, 0, 0});
    Step(5);
    EXPECT_FLOAT_EQ(wall->GetComponent<MeshRenderer>()->material.GetColor("_Color").a, 1.0f);
}
