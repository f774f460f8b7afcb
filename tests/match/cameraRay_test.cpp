#include "match/cameraRay.h"

#include "match/CharacterFixture.h"
#include "platform/engine/GameObject.h"

using namespace platform;

class CameraRayTest : public CharacterFixture {
protected:
    cameraRay* ray = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        auto* cam = GameObject::Create("cam");
        ray = cam->AddComponent<cameraRay>();
    }
    GameObject* Piece(const char* tag, Vec3 at, bool withChild = false) {
        auto* go = GameObject::Create(tag);
        go->setTag(tag);
        go->transform()->setPosition(at);
        go->AddComponent<BoxCollider>();
        go->AddComponent<MeshRenderer>()->material.setColor({0.5f, 0.6f, 0.7f, 1});
        // The child has a renderer but no collider, so it can fade only by way of the parent that
        // was hit.
        if (withChild) GameObject::Create("roof", go->transform())->AddComponent<MeshRenderer>();
        return go;
    }
    static float Alpha(GameObject* go) { return go->GetComponent<MeshRenderer>()->material.color().a; }
    void Look(Vec3 direction) {
        ray->transform()->setRotation(math::LookRotation(direction));
        PhysicsStep();
    }
};

TEST_F(CameraRayTest, FadesWhatHidesThePlayerAndRestoresIt) {
    GameObject* house = Piece("hideEnv", {0, 0, 10}, true);
    GameObject* car = Piece("obj", {10, 0, 0});
    GameObject* ground = Piece("Untagged", {0, -10, 0});

    Look({0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha(house), 0.2f);
    EXPECT_FLOAT_EQ(
        house->transform()->Find("roof")->gameObject()->GetComponent<MeshRenderer>()->material.color().a,
        0.2f);
    EXPECT_EQ(house->GetComponent<MeshRenderer>()->material.color().r, 0.5f) << "only the alpha changes";

    Look({0, 1, 0});  // the sky: nothing hit, nothing changes
    EXPECT_FLOAT_EQ(Alpha(house), 0.2f);

    Look({1, 0, 0});  // from one piece to the next
    EXPECT_FLOAT_EQ(Alpha(house), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(car), 0.2f);

    // Hitting an untagged piece is not the same as hitting nothing: the sky left the house faded,
    // while the ground restores the car and clears hitObj.
    Look({0, -1, 0});  // open ground
    EXPECT_FLOAT_EQ(Alpha(car), 1.0f);
    EXPECT_FALSE(ray->hitObj);
    (void)ground;
}

// A prop's solid body may stand taller than the prop as drawn: the view passes
// over the part nobody sees and fades the house behind, not the prop below.
TEST_F(CameraRayTest, LooksOverAPropsBodyAboveTheDrawnProp) {
    GameObject* house = Piece("hideEnv", {0, 0, 10});
    house->transform()->setLocalScale({4, 6, 1});
    GameObject* prop = Piece("obj", {0, 0, 5});
    auto* body = prop->GetComponent<BoxCollider>();
    body->setSize({1, 4, 1});
    body->setCenter({0, 1.5f, 0});  // drawn up to 0.5, solid up to 3.5
    PhysicsStep();

    ray->transform()->setPosition({0, 2, 0});
    Look({0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha(house), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(prop), 1.0f);

    ray->transform()->setPosition({0, 0.2f, 0});  // at the drawn prop: that is what hides the view
    Look({0, 0, 1});
    EXPECT_FLOAT_EQ(Alpha(prop), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(house), 1.0f);
}
