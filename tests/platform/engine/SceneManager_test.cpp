#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

class SceneManagerTest : public EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        SceneManager::ClearRegistry();
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    struct Spawner : Component {
        void Awake() override { GameObject::Create("spawned-in-awake"); }
    };
    SceneManager::Register("A", 0, [] { GameObject::Create("a-object"); });
    SceneManager::Register("B", 1, [] { GameObject::Create("b-object")->AddComponent<Spawner>(); });
    std::vector<std::string> events;
    auto changed = Delegate<const Scene&, const Scene&>::Closure(
        [&](const Scene& from, const Scene& to) { events.push_back(from.name + ">" + to.name); });
    auto loaded =
        Delegate<const Scene&>::Closure([&](const Scene& s) { events.push_back("loaded " + s.name); });
    SceneManager::activeSceneChanged.Add(changed);
    SceneManager::sceneLoaded.Add(loaded);

    SceneManager::LoadSceneImmediate("A");
    auto* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> a = GameObject::Find("a-object");
    ASSERT_TRUE(a);

    SceneManager::LoadScene(1);
    EXPECT_TRUE(a);  // nothing happens before the frame ends
    Step();
    EXPECT_FALSE(a);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("b-object"), nullptr);
    EXPECT_NE(GameObject::Find("spawned-in-awake"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), (Scene{"B", 1}));
    EXPECT_EQ(events, (std::vector<std::string>{">A", "loaded A", "A>B", "loaded B"}));

    SceneManager::LoadScene("missing");  // logged, ignored
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    SceneManager::activeSceneChanged.Remove(changed);
    SceneManager::sceneLoaded.Remove(loaded);
}

TEST_F(SceneManagerTest, RandomRangesFollowTheGameRules) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // integer ranges exclude the maximum
        sawMin |= v == 0;
        const float f = Random::Range(0.1f, 0.3f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.3f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    const int first = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);  // a seed replays the same draws
}
