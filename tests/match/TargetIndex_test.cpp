#include "match/TargetIndex.h"

#include <algorithm>
#include <random>
#include <vector>

#include "framework/fire/settings/GameSettings.h"
#include "match/CharacterFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

// The indexed search must give what the walk over every child gives, and leave
// the generator where the walk leaves it, whatever happened to the children.
using namespace platform;

class TargetIndexTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        holder = Holder();
    }
    void TearDown() override {
        index.Unwatch();
        CharacterFixture::TearDown();
    }

    // Both searches from the same generator state; returns what they found.
    GameObject* Compare(Vec3 me, int level, std::uint64_t seed) {
        Random::InitState(seed);
        GameObject* walked = TargetIndex::WalkAll(*holder->transform(), me, level);
        const std::uint32_t afterWalk = Random::NextU32();
        Random::InitState(seed);
        GameObject* indexed = index.FindClosest(me, level);
        const std::uint32_t afterIndex = Random::NextU32();
        EXPECT_EQ(indexed, walked) << "from (" << me.x << ", " << me.y << ", " << me.z << ") at level "
                                   << level;
        EXPECT_EQ(afterIndex, afterWalk) << "the generator moved on differently";
        return walked;
    }

    // Searches from many places: among the props, at cell borders, outside
    // the field, far away.
    int CompareMany(std::mt19937& rng, int n) {
        std::uniform_real_distribution<float> u(-40, 40);
        int found = 0;
        for (int i = 0; i < n; ++i) {
            Vec3 me{u(rng), 0, u(rng)};
            if (i % 7 == 0) me = {8.0f * static_cast<float>(i % 5), 0, -8.0f * static_cast<float>(i % 3)};
            if (i % 11 == 0) me *= 4.0f;
            if (i == 0) me = {2.0e4f, 0, 0};
            found += Compare(me, static_cast<int>(rng() % 4), rng()) != nullptr;
        }
        return found;
    }

    // A look's children over random rectangles: every bot and prop standing
    // in one is there, nothing that is not a bot or a prop child is, and they
    // come in child order.
    void CheckNear(std::mt19937& rng, int n) {
        std::uniform_real_distribution<float> u(-45, 45), w(0, 30);
        const auto& children = holder->transform()->children();
        std::vector<Transform*> got;
        for (int i = 0; i < n; ++i) {
            const Vec2 lo{u(rng), u(rng)};
            const Vec2 hi = lo + Vec2{w(rng), w(rng)};
            ASSERT_TRUE(index.CollectNear(lo, hi, got));
            std::size_t next = 0;
            for (Transform* t : got) {
                const auto it =
                    std::find(children.begin() + static_cast<std::ptrdiff_t>(next), children.end(), t);
                ASSERT_NE(it, children.end()) << "not a child, or out of child order";
                next = static_cast<std::size_t>(it - children.begin()) + 1;
                EXPECT_TRUE(t->gameObject()->CompareTag("obj") || t->gameObject()->CompareTag("enemy"));
            }
            for (Transform* t : children) {
                const GameObject* go = t->gameObject();
                if (!go->CompareTag("obj") && !go->CompareTag("enemy")) continue;
                const Vec3 p = t->position();
                if (p.x < lo.x || p.x > hi.x || p.z < lo.y || p.z > hi.y) continue;
                EXPECT_NE(std::find(got.begin(), got.end(), t), got.end())
                    << go->name() << " at (" << p.x << ", " << p.y << ", " << p.z << ") left out";
            }
        }
    }

    ObjHolder* holder = nullptr;
    TargetIndex index;
};

TEST_F(TargetIndexTest, AgreesWithTheWalkWhilePropsComeAndGo) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> u(-30, 30);
    std::vector<objScore*> props;
    for (int i = 0; i < 600; ++i) {
        // Some in the air or fallen off, some sharing a spot (ties), a few far out.
        float y = i % 13 == 0 ? 4.0f : i % 17 == 0 ? -3.0f : 0.0f;
        Vec3 at{u(rng), y, u(rng)};
        if (i % 50 == 1) at = props.back()->transform()->position() - Vec3{0, 0.3f, 0};
        if (i % 97 == 0) at.x = 5.0e4f;
        props.push_back(Prop(at, static_cast<int>(rng() % 4)));
    }
    std::vector<enemy*> bots;
    for (const int level : {0, 0, 1, 2}) bots.push_back(Spawn<enemy>("enemy0", {u(rng), 0, u(rng)}, level));
    Spawn<playerControl>("Player", {0, 0, 0}, 0);
    Freeze();
    Step();  // props take their places under the holder
    index.Watch(holder->transform());
    EXPECT_GT(CompareMany(rng, 300), 200);

    Transform* h = holder->transform();
    for (int round = 0; round < 12; ++round) {
        for (int k = 0; k < 40; ++k) {
            objScore* p = props[rng() % props.size()];
            if (!p) continue;
            Transform* t = p->transform();
            GameObject* go = p->gameObject();
            switch (rng() % 6) {
                case 0:  // eaten: as a grab or a meal leaves it
                    go->setTag("Untagged");
                    t->SetParent(nullptr);
                    break;
                case 1:  // back at its place
                    go->setTag("obj");
                    t->SetParent(h);
                    t->setPosition({u(rng), 1, u(rng)});
                    break;
                case 2:  // pushed, maybe across cells, off the map or up
                    t->setPosition(t->position() +
                                   Vec3{u(rng) / 10, (rng() % 5 == 0) ? 3.0f : 0.0f, u(rng) / 10});
                    break;
                case 3:  // retagged while it stays
                    go->setTag(go->CompareTag("obj") ? "Untagged" : "obj");
                    break;
                case 4:  // a scaled or turned child moves nothing, but is told
                    t->setLocalScale(t->localScale() * 1.1f);
                    break;
                case 5:  // destroyed for good
                    GameObject::Destroy(go);
                    std::replace(props.begin(), props.end(), p, static_cast<objScore*>(nullptr));
                    break;
            }
        }
        for (int k = 0; k < 5; ++k) props.push_back(Prop({u(rng), 0, u(rng)}, static_cast<int>(rng() % 3)));
        for (enemy* b : bots) b->transform()->setPosition({u(rng), 0, u(rng)});
        // Two smaller bots on one spot: equal values, and the later child wins.
        bots[1]->transform()->setPosition(bots[0]->transform()->position());
        if (round == 6) bots[0]->gameObject()->setTag("Untagged");
        Step();  // destruction and the new props' first frame
        CompareMany(rng, 60);
        CheckNear(rng, 10);
        if (bots[0]->CompareTag("enemy")) {
            GameObject* tie = Compare(bots[0]->transform()->position(), 1, rng());
            EXPECT_TRUE(tie == bots[0]->gameObject() || tie == bots[1]->gameObject());
        }
    }

    // A holder that moves moves every child with it.
    h->setPosition({3, 0, -2});
    h->setEulerAngles({0, 30, 0});
    CompareMany(rng, 60);
    CheckNear(rng, 20);
}

// The game's own paths: bots grab props, mouths take them, props come back
// after their time away and drop onto the ground; the index follows along.
TEST_F(TargetIndexTest, AgreesWithTheWalkThroughAMatch) {
    Halvorn::Fire::Settings::GameSettings::instance->GameObjectSpawnTime = 2;
    Ground();
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> u(-12, 12);
    for (int i = 0; i < 150; ++i)
        Prop({u(rng), 0, u(rng)}, static_cast<int>(rng() % 3), ObjectType::People, {0.4f, 0.6f, 0.4f}, true);
    std::vector<Ref<enemy>> bots;
    for (int i = 0; i < 5; ++i) bots.emplace_back(Spawn<enemy>("enemy0", {u(rng), 0, u(rng)}, 2));
    Spawn<playerControl>("Player", {20, 0, 20}, 0);
    SkipCountdown();
    index.Watch(holder->transform());
    int grabbed = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (const Ref<enemy>& ref : bots)
            if (enemy* b = ref.get(); b && b->CompareTag("enemy"))
                Compare(b->transform()->position(), b->scoreLevel, rng());
        if (frame % 20 == 0) CheckNear(rng, 3);
        grabbed = std::max(grabbed, 150 - GameObject::CountWithTag("obj"));
    }
    EXPECT_GT(grabbed, 3) << "the bots ate too little for the test to mean much";
}
