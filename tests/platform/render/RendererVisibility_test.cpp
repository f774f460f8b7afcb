#include "platform/render/RendererVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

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
}  // namespace
