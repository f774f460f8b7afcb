// The player as the maps build it, driven straight at props as the map
// builds them: what looks small enough goes as soon as the drawn hero runs
// into it; what is too big stops the hero with its body and stays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/content/ClassicTables.h"
#include "app/content/MapProps.h"
#include "app/content/Templates.h"
#include "match/CharacterFixture.h"
#include "platform/physics/CharacterController.h"

using namespace platform;

class PlayerMouthTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterMatchTemplates();
        Holder();
        Ground();
        SkipCountdown();
    }

    // A prop as the maps describe it, its middle `gap` ahead of the player's.
    objScore* MapProp(const char* kind, int level, Vec3 size, float x) {
        BuildProps(nlohmann::json::array(
            {{{"kind", kind}, {"level", level}, {"x", x}, {"z", 0.0f}, {"size", {size.x, size.y, size.z}}}}));
        Step();
        objScore* found = nullptr;
        for (objScore* p : FindObjectsOfType<objScore>())
            if (p->objLevel == level && std::abs(p->transform()->position().x - x) < 1e-3f) found = p;
        return found;
    }

    // Walks the player along +x for `seconds`, as the joystick would.
    void Drive(playerControl* pc, float seconds) {
        auto* cc = pc->GetComponent<CharacterController>();
        for (float t = 0; t < seconds; t += 0.02f) {
            cc->Move({3.0f * 0.02f, 0, 0});
            PhysicsStep();
        }
    }

    static bool Eaten(const objScore* p) { return !p->gameObject()->CompareTag("obj"); }
};

TEST_F(PlayerMouthTest, ALevelZeroHeroEatsAPasserByAsSoonAsItsBodyMeetsIt) {
    auto* pc = Spawn<playerControl>("Player", {0, 0, 0}, 0, 1.0f);
    const Vec3 size{0.4f, 0.7f, 0.4f};
    objScore* person = MapProp("People", 0, size, 3.0f);
    ASSERT_NE(person, nullptr);
    const float touching = 3.0f - size.x / 2 - 0.5f;  // the drawn hero is 1 across
    auto* cc = pc->GetComponent<CharacterController>();
    while (pc->transform()->position().x < touching - 0.1f && !Eaten(person)) {
        cc->Move({0.03f, 0, 0});
        PhysicsStep();
    }
    EXPECT_FALSE(Eaten(person)) << "not before the drawn bodies meet";
    Drive(pc, 0.1f);
    EXPECT_TRUE(Eaten(person)) << "eaten within a few hundredths of a unit of the touch";
    EXPECT_EQ(pc->score, pc->scoreAddCount[0]);
}

// The character a level below is stopped by the prop's body, its mouth short
// of it; grown to the prop's level (growth stops within 0.1 of the size), it
// walks on and eats it.
TEST_F(PlayerMouthTest, APropTooBigStopsTheHeroWithItsBodyUntilTheHeroHasGrown) {
    const std::vector<float>& scale = ClassicTables::Get().scaleNum;
    struct Case {
        const char* kind;
        int level;
        Vec3 size;
    } cases[] = {
        {"People", 1, {0.55f, 1.2f, 0.55f}},
        {"CityProp", 2, {1.0f, 1.6f, 1.0f}},
        {"Car", 3, {2.2f, 2.05f, 4.5f}},
        {"Building", 4, {5.0f, 2.56f, 5.0f}},
    };
    float x = -100;  // side by side along the test ground, 200 across
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        x += 40;
        const float below = scale[static_cast<std::size_t>(c.level - 1)];
        auto* small = Spawn<playerControl>("Player", {x, 0, 0}, c.level - 1, below);
        objScore* prop = MapProp(c.kind, c.level, c.size, x + 0.5f * below + c.size.x / 2 + 1.0f);
        ASSERT_NE(prop, nullptr);
        Drive(small, 2.0f);
        EXPECT_FALSE(Eaten(prop)) << "the body kept the mouth off";
        const float front = prop->transform()->position().x - c.size.x / 2;
        const float stoppedAt = small->transform()->position().x;
        EXPECT_LT(stoppedAt, front - CharacterShape::kPlayerMouth * below);
        EXPECT_GT(stoppedAt, front - 0.7f * below) << "stopped about where the drawn bodies meet";
        EXPECT_TRUE(prop->GetComponent<Collider>()->enabled());

        small->transform()->setLocalScale(Vec3{scale[static_cast<std::size_t>(c.level)] - 0.1f});
        small->transform()->setPosition({front - 2.0f * below, 0, 0});
        PhysicsStep();
        Drive(small, 2.0f);
        EXPECT_TRUE(Eaten(prop)) << "grown to the prop's level, the hero eats it";
        GameObject::Destroy(small->gameObject());
        Step();
    }
}
