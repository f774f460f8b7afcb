#include <random>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string id = "r";
    bool disableInAwake = false;

protected:
    void Awake() override {
        calls.push_back(id + ".Awake");
        if (disableInAwake) setEnabled(false);
    }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class Quiet : public Component {};

class PublicListener : public Component {
public:
    void OnMessage(std::string_view) override {}
};
class ProtectedListener : public Component {
protected:
    void OnMessage(std::string_view) override {}
};
class DerivedListener : public ProtectedListener {};
}  // namespace

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInFrameOrder) {
    GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    Step(1, 0.02f);  // exactly one physics step at time scale 1
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionHappensAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> handle(go);
    Ref<Recorder> rref(r);
    Step();
    calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rref);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentDisabledInAwakeNeverRuns) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    (void)r;
    calls.clear();
    auto* go = GameObject::Create("b");
    auto* off = go->AddComponent<Recorder>();
    (void)off;
    calls.clear();
    auto* go2 = GameObject::Create("c");
    Recorder* late = nullptr;
    {
        Engine::ConstructionScope scope;
        late = go2->AddComponent<Recorder>();
        late->id = "off";
        late->disableInAwake = true;
    }
    calls.clear();
    Step(5);
    for (const auto& c : calls) EXPECT_EQ(c.rfind("off.", 0), std::string::npos) << c;
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, TemplateComponentsWakeAtTheirFinalPose) {
    struct Where : Component {
        Vec3 seen{};
        void Awake() override { seen = transform()->position(); }
    };
    Where* w = nullptr;
    GameObject::InstantiateWith(
        [&] {
            auto* go = GameObject::Create("t");
            w = go->AddComponent<Where>();
            return go;
        },
        Vec3{3, 0, 4}, math::Identity(), nullptr);
    EXPECT_EQ(w->seen, (Vec3{3, 0, 4}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTime) {
    struct Count : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("a")->AddComponent<Count>();
    Time::setTimeScale(2);
    Step(1, 0.02f);  // Start only happens on this frame; steps come with it
    EXPECT_EQ(c->steps, 2);
    Step(50, 0.02f);  // one real second at scale 2: 100 steps
    EXPECT_EQ(c->steps, 102);
    Time::setTimeScale(0);
    Step(50, 0.02f);
    EXPECT_EQ(c->steps, 102);
}

TEST_F(LifecycleTest, HooksNotOverriddenAreDroppedAndOthersStillRun) {
    struct OnlyUpdate : Component {
        int n = 0;
        void Update() override { ++n; }
    };
    for (int i = 0; i < 100; ++i) GameObject::Create("q")->AddComponent<Quiet>();
    auto* u = GameObject::Create("u")->AddComponent<OnlyUpdate>();
    Step(3);
    EXPECT_EQ(u->n, 3);
}

TEST_F(LifecycleTest, FindByTagNameAndPath) {
    auto* root = GameObject::Create("Root");
    auto* circle = GameObject::Create("Circle", root->transform());
    GameObject::Create("Tick", circle->transform());
    auto* e1 = GameObject::Create("e1");
    auto* e2 = GameObject::Create("e2");
    e1->setTag("enemy");
    e2->setTag("enemy");
    EXPECT_EQ(GameObject::CountWithTag("enemy"), 2);
    e2->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("enemy"), std::vector<GameObject*>{e1});
    e1->setTag("Untagged");
    e1->setTag("enemy");  // retagging twice must not count it twice
    e2->SetActive(true);
    EXPECT_EQ(GameObject::CountWithTag("enemy"), 2);
    ASSERT_NE(root->transform()->Find("Circle/Tick"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Circle/Tick")->name(), "Tick");
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
    GameObject::Destroy(e1);
    Step();
    EXPECT_EQ(GameObject::CountWithTag("enemy"), 1);
}

TEST_F(LifecycleTest, WorldTransformThroughParents) {
    auto* parent = GameObject::Create("p");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 90, 0});
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->setLocalPosition({0, 0, 1});
    const Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    child->transform()->SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(child->transform()->position().x, 11, 1e-5);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(LifecycleTest, ObjectsKnowWhetherTheyHearMessages) {
    struct Case {
        const char* name;
        void (*add)(GameObject*);
        bool hears;
    };
    const Case cases[] = {
        {"no listener", [](GameObject* go) { go->AddComponent<Quiet>(); }, false},
        {"public override", [](GameObject* go) { go->AddComponent<PublicListener>(); }, true},
        {"protected override", [](GameObject* go) { go->AddComponent<ProtectedListener>(); }, true},
        {"inherited override", [](GameObject* go) { go->AddComponent<DerivedListener>(); }, true},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        c.add(go);
        EXPECT_EQ(go->hearsMessages(), c.hears) << c.name;
    }
}

// Components keep copies of their object's transform and activity: they must
// follow the object and its parents through every change.
TEST_F(LifecycleTest, ComponentsFollowTheirObjectsActivity) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* early = child->AddComponent<Quiet>();
    EXPECT_EQ(early->transform(), child->transform());
    EXPECT_EQ(child->transform()->transform(), child->transform());
    parent->SetActive(false);
    auto* late = child->AddComponent<Quiet>();  // added while inactive
    EXPECT_FALSE(early->isActiveAndEnabled());
    EXPECT_FALSE(late->isActiveAndEnabled());
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(late->isActiveAndEnabled());
    child->SetActive(true);
    EXPECT_TRUE(early->isActiveAndEnabled());
    EXPECT_TRUE(late->isActiveAndEnabled());
    late->setEnabled(false);
    EXPECT_FALSE(late->isActiveAndEnabled());
    GameObject::Destroy(parent);
    EXPECT_FALSE(early->isActiveAndEnabled());
}

// Freed objects leave gaps in the engine's list that close up later: through
// many destructions and creations, objects() stays every live object in
// creation order, and the searches that walk the list with its gaps agree.
TEST_F(LifecycleTest, TheObjectListKeepsCreationOrderThroughDestructions) {
    std::mt19937 rng(5);
    std::vector<Ref<GameObject>> made;
    int next = 0;
    auto make = [&] { made.emplace_back(GameObject::Create("o" + std::to_string(next++))); };
    for (int i = 0; i < 400; ++i) make();
    for (int frame = 0; frame < 60; ++frame) {
        for (int k = 0; k < 12; ++k) GameObject::Destroy(made[rng() % made.size()].get());
        for (int k = 0; k < 5; ++k) make();
        Step();
        const std::size_t probe = rng() % made.size();
        if (GameObject* go = made[probe].get()) {
            EXPECT_EQ(GameObject::Find(go->name()), go);
        } else {
            EXPECT_EQ(GameObject::Find("o" + std::to_string(probe)), nullptr);
        }
        std::vector<GameObject*> live;
        for (const auto& ref : made)
            if (GameObject* go = ref.get()) live.push_back(go);
        std::vector<GameObject*> listed;
        for (GameObject* go : Engine::Get().objects())
            if (go->name()[0] == 'o') listed.push_back(go);
        ASSERT_EQ(listed, live) << "frame " << frame;
    }
}
