#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class CameraTest : public EngineFixture {
protected:
    void TearDown() override {
        RenderTexture::Clear();
        EngineFixture::TearDown();
    }
    static Camera* MakeCamera(const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->setTag(tag);
        return go->AddComponent<Camera>();
    }
    static void ExpectNear(Vec3 got, Vec3 want, float tol, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
        EXPECT_NEAR(got.z, want.z, tol) << what;
    }
};

TEST_F(CameraTest, PointsInFrontProjectOntoTheScreenAsExpected) {
    Camera* cam = MakeCamera();
    cam->transform()->setPosition({0, 10, -10});
    cam->transform()->setEulerAngles({45, 0, 0});  // looking down at the origin
    const Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    ExpectNear(centre, {640, 360, std::sqrt(200.0f)}, 1e-3f, "origin at the centre");
    // Right in the world is right on the screen; further up the ground is higher on screen.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 1}).y, 360);
    // Behind the camera the depth is negative (off-screen arrows flip such points).
    EXPECT_LT(cam->WorldToScreenPoint({0, 20, -20}).z, 0);

    // The vertical field of view spans the screen height exactly.
    cam->transform()->setPosition({0, 0, 0});
    cam->transform()->setRotation(math::Identity());
    const float top = std::tan(30 * math::kDeg2Rad) * 5;
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 5}).y, 720, 1e-2f);
    EXPECT_NEAR(cam->WorldToScreenPoint({top * 1280 / 720, 0, 5}).x, 1280, 1e-2f);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughRaysAndWorldPoints) {
    struct Case {
        const char* name;
        bool orthographic;
        Rect viewport;
        Vec3 position, euler;
        const char* texture;
    };
    const Case cases[] = {
        {"perspective", false, {0, 0, 1, 1}, {3, 5, -8}, {30, 20, 0}, ""},
        {"perspective, rolled", false, {0, 0, 1, 1}, {0, 2, 0}, {10, -40, 15}, ""},
        {"perspective, right half", false, {0.5f, 0, 0.5f, 1}, {1, 1, 1}, {0, 90, 0}, ""},
        {"orthographic minimap", true, {0, 0, 1, 1}, {4, 100, 4}, {90, 0, 0}, ""},
        {"into a square texture", false, {0, 0, 1, 1}, {0, 3, -5}, {20, 0, 0}, "Minimap"},
    };
    RenderTexture::Register("Minimap", 256, 256);
    const Vec2 screenPoints[] = {{640, 360}, {10, 700}, {1200, 30}, {700, 200}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera();
        cam->orthographic = c.orthographic;
        cam->orthographicSize = 20;
        cam->rect = c.viewport;
        cam->targetTexture = c.texture;
        cam->transform()->setPosition(c.position);
        cam->transform()->setEulerAngles(c.euler);
        const Rect px = cam->pixelRect();
        for (Vec2 p : screenPoints) {
            const Vec2 s{px.x + px.width * (p.x / 1280), px.y + px.height * (p.y / 720)};
            const std::string what =
                std::string(c.name) + " at " + std::to_string(s.x) + "," + std::to_string(s.y);
            // A point on the ray through s projects back onto s, at its distance.
            const Ray ray = cam->ScreenPointToRay(s);
            const Vec3 world = ray.GetPoint(25);
            const Vec3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-2f) << what;
            EXPECT_NEAR(back.y, s.y, 1e-2f) << what;
            // And the world point at that depth is that same point.
            ExpectNear(cam->ScreenToWorldPoint(back), world, 1e-2f, what);
        }
        // The ray starts on the near plane.
        const Ray centre = cam->ScreenPointToRay(Vec2{px.center()});
        EXPECT_NEAR(glm::dot(centre.origin - cam->transform()->position(), cam->transform()->forward()),
                    cam->nearClipPlane, 1e-4f)
            << c.name;
        cam->gameObject()->SetActive(false);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* minimap = MakeCamera("Untagged");
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->setEnabled(true);  // enabled again: now after the others in line, but the only one
    EXPECT_EQ(Camera::main(), first);
    GameObject::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{minimap}));
}

// The camera keeps its world pose and view slope between projections: moving
// the camera, its parent or its field of view must show in the very next
// projection, bit for bit as if worked out afresh.
TEST_F(CameraTest, ProjectionsFollowEveryChangeOfPoseAndFieldOfView) {
    GameObject* rig = GameObject::Create("Rig");
    Camera* cam = MakeCamera();
    cam->transform()->SetParent(rig->transform());
    const Vec3 point{3, 1, 12};
    auto fresh = [&] {
        const Transform* t = cam->transform();
        const Vec3 c = glm::conjugate(t->rotation()) * (point - t->position());
        const float halfHeight = std::tan(cam->fieldOfView * math::kDeg2Rad / 2) * c.z;
        return Vec3{(c.x / (halfHeight * cam->aspect()) + 1) / 2, (c.y / halfHeight + 1) / 2, c.z};
    };
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            cam->transform()->setPosition({1, 2, -3});
        },
        [&] {
            cam->transform()->setEulerAngles({10, 20, 0});
        },
        [&] {
            rig->transform()->setPosition({-2, 0, 1});
        },
        [&] {
            rig->transform()->setEulerAngles({0, -15, 0});
        },
        [&] { cam->fieldOfView = 45; },
        [&] { cam->transform()->SetParent(nullptr); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const Vec3 got = cam->WorldToViewportPoint(point);
        const Vec3 want = fresh();
        EXPECT_EQ(got.x, want.x) << "change " << i;
        EXPECT_EQ(got.y, want.y) << "change " << i;
        EXPECT_EQ(got.z, want.z) << "change " << i;
    }
}
}  // namespace
