#include "platform/render/RendererVisibility.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Records the visibility messages its object receives, as a bot's marker does.
class VisibilityLog : public Component {
public:
    std::vector<std::string> messages;

protected:
    void OnMessage(std::string_view m) override { messages.emplace_back(m); }
};

class RendererVisibilityTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->setTag("MainCamera");
        cam = camGo->AddComponent<Camera>();  // at the origin, looking along +Z
        GameObject* bot = GameObject::Create("Bot");
        renderer = bot->AddComponent<MeshRenderer>();
        log = bot->AddComponent<VisibilityLog>();
    }
    void Place(Vec3 p) { renderer->transform()->setPosition(p); }

    Camera* cam = nullptr;
    MeshRenderer* renderer = nullptr;
    VisibilityLog* log = nullptr;
};

TEST_F(RendererVisibilityTest, ObjectsHearWhenTheyComeIntoAndLeaveTheView) {
    Place({0, 0, 10});
    Step();
    EXPECT_TRUE(renderer->isVisible());
    Step(3);  // no news while nothing changes
    Place({0, 0, -10});
    Step();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(log->messages, (std::vector<std::string>{"OnBecameVisible", "OnBecameInvisible"}));
}

TEST_F(RendererVisibilityTest, BoundsAgainstTheViewVolume) {
    // Half-width of the view at depth 10 with the 16:9 screen and 60 degree field.
    const float halfWidth = std::tan(30 * math::kDeg2Rad) * 10 * 1280.0f / 720.0f;
    struct Case {
        const char* name;
        Vec3 position;
        float scale;
        bool seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"just past the right edge", {halfWidth + 1.5f, 0, 10}, 1, false},
        {"centre outside, edge inside", {halfWidth + 0.5f, 0, 10}, 1, true},
        {"beyond the far plane", {0, 0, 1001}, 1, false},
        {"large and straddling the camera", {0, 0, -1}, 10, true},
    };
    for (const Case& c : cases) {
        Place(c.position);
        renderer->transform()->setLocalScale(Vec3{c.scale});
        EXPECT_EQ(RendererVisibility::SeenBy(*renderer, *cam), c.seen) << c.name;
    }
}

TEST_F(RendererVisibilityTest, OnlyEnabledCamerasThatDrawTheLayerSee) {
    Place({0, 0, 10});
    renderer->gameObject()->setLayer(9);
    cam->cullingMask = ~(1 << 9);
    Step();
    EXPECT_FALSE(renderer->isVisible());

    cam->cullingMask = -1;
    Step();
    EXPECT_TRUE(renderer->isVisible());

    // A top-down minimap camera counts as well when the main camera is off.
    cam->setEnabled(false);
    GameObject* mapGo = GameObject::Create("Minimap");
    auto* minimap = mapGo->AddComponent<Camera>();
    minimap->orthographic = true;
    minimap->orthographicSize = 20;
    mapGo->transform()->setPosition({0, 100, 10});
    mapGo->transform()->setEulerAngles({90, 0, 0});
    Step();
    EXPECT_TRUE(renderer->isVisible());
    minimap->setEnabled(false);
    Step();
    EXPECT_FALSE(renderer->isVisible());
    // Handing over from one camera to the other in a frame is no change.
    EXPECT_EQ(log->messages, (std::vector<std::string>{"OnBecameVisible", "OnBecameInvisible"}));
}

// A crowd of renderers, most resting, some moving, switching layer or going
// off and on, under a moving perspective camera and a minimap: after every
// frame each renderer's mark and its last message agree with testing it
// against every camera on its own.
TEST_F(RendererVisibilityTest, ACrowdMatchesTestingEachRendererAlone) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-1, 1);
    GameObject* mapGo = GameObject::Create("Minimap");
    auto* minimap = mapGo->AddComponent<Camera>();
    minimap->orthographic = true;
    minimap->orthographicSize = 30;
    minimap->cullingMask = ~(1 << 3);
    mapGo->transform()->setEulerAngles({90, 0, 0});
    cam->transform()->setEulerAngles({52, 0, 0});
    cam->farClipPlane = 150;

    GameObject* holder = GameObject::Create("Holder");
    std::vector<MeshRenderer*> crowd;
    std::vector<VisibilityLog*> logs;
    std::vector<bool> toggled(3000);
    for (int i = 0; i < 3000; ++i) {
        GameObject* go = GameObject::Create("Prop");
        go->transform()->SetParent(holder->transform());
        go->transform()->setPosition({u(rng) * 300, u(rng) * 4, u(rng) * 300});
        go->transform()->setLocalScale(Vec3{i % 97 == 0 ? 40.0f : 1 + 2 * std::abs(u(rng))});
        go->setLayer(i % 5);
        crowd.push_back(go->AddComponent<MeshRenderer>());
        // Every third prop has nobody listening: asked on demand.
        logs.push_back(i % 3 == 0 ? nullptr : go->AddComponent<VisibilityLog>());
    }
    for (int frame = 0; frame < 120; ++frame) {
        const float t = static_cast<float>(frame);
        cam->transform()->setPosition({std::sin(t / 20) * 150, 18 + t / 4, t * 2 - 120});
        cam->transform()->setEulerAngles({52, t * 3, 0});
        mapGo->transform()->setPosition({t - 60, 100, 60 - t});
        cam->setEnabled(frame % 40 < 30);
        for (int k = 0; k < 60; ++k) {
            MeshRenderer*& r = crowd[static_cast<std::size_t>(rng() % crowd.size())];
            switch (rng() % 6) {
                case 0:
                    r->transform()->Translate({u(rng) * 5, 0, u(rng) * 5});
                    break;
                case 1:
                    r->gameObject()->setLayer(static_cast<int>(rng() % 5));
                    break;
                case 2:
                    r->setEnabled(!r->enabled());
                    toggled[static_cast<std::size_t>(&r - crowd.data())] = true;  // going off is silent
                    break;
                case 3:
                    r->SetBoundsSize(Vec3{1 + std::abs(u(rng)) * 8});
                    break;
                case 4:  // with no size given, the mesh's shape sets the bounds
                    r->SetBoundsSize({0, 0, 0});
                    r->SetMesh(rng() % 2 ? "plane" : "box");
                    break;
                default:
                    r->SetBoundsCenter({u(rng) * 30, 0, u(rng) * 30});
                    break;
            }
        }
        if (frame == 60) holder->transform()->Translate({7, 0, -3});  // every prop moves at once
        Step();
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            const MeshRenderer* r = crowd[i];
            if (!r->enabled()) continue;
            const bool seen = (cam->enabled() && RendererVisibility::SeenBy(*r, *cam)) ||
                              RendererVisibility::SeenBy(*r, *minimap);
            ASSERT_EQ(r->isVisible(), seen) << "renderer " << i << " frame " << frame;
            if (!logs[i]) continue;
            const auto& m = logs[i]->messages;
            if (!toggled[i] && !m.empty()) {
                ASSERT_EQ(m.back(), seen ? "OnBecameVisible" : "OnBecameInvisible") << i;
            }
        }
    }
}
// A renderer whose object hears no messages is not followed; asking about it
// tests it against the cameras of the last pass. Once a listener joins, the
// pass follows it and the listener hears the news from then on.
TEST_F(RendererVisibilityTest, UnheardRenderersAreAskedAndFollowedOnceHeard) {
    GameObject* prop = GameObject::Create("Prop");
    auto* quiet = prop->AddComponent<MeshRenderer>();
    prop->transform()->setPosition({0, 0, 10});
    EXPECT_FALSE(quiet->isVisible());  // no pass since it was enabled
    Step();
    EXPECT_TRUE(quiet->isVisible());
    prop->transform()->setPosition({0, 0, -10});
    Step();
    EXPECT_FALSE(quiet->isVisible());

    auto* heard = prop->AddComponent<VisibilityLog>();
    Step();
    EXPECT_TRUE(heard->messages.empty());  // still out of view
    prop->transform()->setPosition({0, 0, 10});
    Step();
    EXPECT_TRUE(quiet->isVisible());
    EXPECT_EQ(heard->messages, (std::vector<std::string>{"OnBecameVisible"}));
}
}  // namespace
