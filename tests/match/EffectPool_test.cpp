#include "match/EffectPool.h"

#include "match/existTime.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// An effect as the content builds one: particles and a timed end.
GameObject* BuildPuff() {
    GameObject* fx = GameObject::Create("puff");
    fx->transform()->setLocalScale({0.25f, 0.25f, 0.25f});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->duration = 1.0f;
    ps->startSize = 1.0f;
    fx->AddComponent<existTime>()->eTime = 0.5f;
    return fx;
}
}  // namespace

class EffectPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::RegisterTemplate("puff", &BuildPuff);
    }
    // Frames from now until `gone` says the effect has ended.
    template <typename Gone>
    int FramesUntil(Gone gone) {
        int frames = 0;
        while (!gone() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(EffectPoolTest, ParksOnTheFrameAFreshEffectWouldBeDestroyed) {
    Ref<GameObject> plain = Resources::Instantiate("puff", {1, 0, 0});
    GameObject* pooled = EffectPool::Spawn("puff", {2, 0, 0});
    ASSERT_NE(pooled, nullptr);
    int plainEnd = -1, pooledEnd = -1;
    for (int frame = 0; frame < 120 && (plainEnd < 0 || pooledEnd < 0); ++frame) {
        Step();
        if (plainEnd < 0 && !plain) plainEnd = frame;
        if (pooledEnd < 0 && !pooled->activeSelf()) pooledEnd = frame;
    }
    EXPECT_GT(plainEnd, 20);
    EXPECT_EQ(pooledEnd, plainEnd);
    EXPECT_EQ(EffectPool::Parked("puff"), 1);
}

TEST_F(EffectPoolTest, ALentEffectStartsAsAFreshOne) {
    GameObject* first = EffectPool::Spawn("puff", {0, 0, 0});
    // What spawners do to their effect: a bigger puff for a bigger prop.
    first->transform()->setLocalScale({6, 6, 6});
    first->GetComponent<ParticleSystem>()->startSize = 6;
    auto* under = GameObject::Create("eater");
    under->transform()->setPosition({5, 0, 5});
    const int firstLife = FramesUntil([&] { return !first->activeSelf(); });
    Step(3);

    const Quat turn = glm::angleAxis(1.0f, Vec3{0, 1, 0});
    GameObject* again = EffectPool::Spawn("puff", {1, 2, 3}, turn, under->transform());
    EXPECT_EQ(again, first) << "taken back from the pool";
    EXPECT_EQ(EffectPool::Parked("puff"), 0);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->parent(), under->transform());
    EXPECT_NEAR(glm::distance(again->transform()->position(), Vec3{1, 2, 3}), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(again->GetComponent<ParticleSystem>()->startSize, 1.0f);
    EXPECT_TRUE(again->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(FramesUntil([&] { return !again->activeSelf(); }), firstLife) << "the same lifetime again";
    EXPECT_EQ(again->transform()->parent(), nullptr) << "parked apart from its last owner";
}

TEST_F(EffectPoolTest, AnEffectGoneWithItsOwnerIsReplacedByAFreshOne) {
    auto* eater = GameObject::Create("eater");
    Ref<GameObject> first = EffectPool::Spawn("puff", {0, 0, 0}, Quat{1, 0, 0, 0}, eater->transform());
    Step(2);
    GameObject::Destroy(eater);
    Step(60);
    EXPECT_FALSE(first);
    EXPECT_EQ(EffectPool::Parked("puff"), 0);
    GameObject* next = EffectPool::Spawn("puff", {0, 0, 0});
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeInHierarchy());
}

TEST_F(EffectPoolTest, ManyMealsKeepTheObjectCountOnceWarm) {
    for (int i = 0; i < 40; ++i) {
        EffectPool::Spawn("puff", {static_cast<float>(i), 0, 0});
        Step(3);
    }
    const std::size_t warm = Engine::Get().objects().size();
    for (int i = 0; i < 200; ++i) {
        EffectPool::Spawn("puff", {static_cast<float>(i), 0, 0});
        Step(3);
    }
    EXPECT_EQ(Engine::Get().objects().size(), warm);
}

TEST_F(EffectPoolTest, UnknownTemplatesAndUntimedEffectsAreNotPooled) {
    EXPECT_EQ(EffectPool::Spawn("nothing", {0, 0, 0}), nullptr);
    Resources::RegisterTemplate("mark", [] { return GameObject::Create("mark"); });
    Ref<GameObject> mark = EffectPool::Spawn("mark", {0, 0, 0});
    Step(120);
    EXPECT_TRUE(mark) << "nothing times it, so it stays";
    EXPECT_EQ(EffectPool::Parked("mark"), 0);
}
