#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {
class Seq : public Component {
public:
    std::vector<double> marks;  // real time at each step
    Routine GameWait() {
        co_await WaitSeconds{1};
        marks.push_back(Time::realtimeSinceStartup());
    }
    Routine RealWait() {
        co_await WaitRealtime{1};
        marks.push_back(Time::realtimeSinceStartup());
    }
    Routine Nested() {
        co_await GameWait();
        co_await RealWait();
        marks.push_back(-1);
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            marks.push_back(Time::frameCount());
        }
    }
};
}  // namespace

class RoutineTest : public EngineFixture {};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScale) {
    auto* s = GameObject::Create("s")->AddComponent<Seq>();
    Time::setTimeScale(2);
    s->StartRoutine(s->GameWait());
    StepSeconds(0.6, 0.01f);
    ASSERT_EQ(s->marks.size(), 1u);
    EXPECT_NEAR(s->marks[0], 0.5, 0.011);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    auto* s = GameObject::Create("s")->AddComponent<Seq>();
    Time::setTimeScale(0);
    s->StartRoutine(s->GameWait());
    s->StartRoutine(s->RealWait());
    StepSeconds(3, 0.01f);
    ASSERT_EQ(s->marks.size(), 1u);
    EXPECT_NEAR(s->marks[0], 1.0, 0.011);
}

TEST_F(RoutineTest, NestedSequencesRunInTurn) {
    auto* s = GameObject::Create("s")->AddComponent<Seq>();
    s->StartRoutine(s->Nested());
    StepSeconds(2.5, 0.01f);
    ASSERT_EQ(s->marks.size(), 3u);
    EXPECT_NEAR(s->marks[0], 1.0, 0.011);
    EXPECT_NEAR(s->marks[1], 2.0, 0.021);
    EXPECT_EQ(s->marks[2], -1);
}

TEST_F(RoutineTest, StopsWithItsOwner) {
    auto* go = GameObject::Create("s");
    auto* s = go->AddComponent<Seq>();
    s->StartRoutine(s->Forever());
    Step(3);
    const auto n = s->marks.size();
    EXPECT_EQ(n, 3u);
    go->SetActive(false);
    go->SetActive(true);  // stopped routines do not come back
    Step(3);
    EXPECT_EQ(s->marks.size(), n);
    s->StartRoutine(s->Forever());
    GameObject::Destroy(go);
    Step(3);  // no crash, nothing runs on a destroyed owner
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsCanBeCancelled) {
    auto* s = GameObject::Create("s")->AddComponent<Seq>();
    int once = 0, repeated = 0;
    s->Invoke([&] { ++once; }, 0.5f);
    const RoutineId id = s->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.1f);
    StepSeconds(0.55, 0.01f);
    EXPECT_EQ(once, 1);
    EXPECT_GE(repeated, 4);
    s->CancelInvoke(id);
    const int at = repeated;
    StepSeconds(1, 0.01f);
    EXPECT_EQ(repeated, at);
    EXPECT_EQ(once, 1);
}

// A sequence asleep on game time is passed over until it is due; switching its
// owner off in any way while it sleeps must still stop it, as at once.
TEST_F(RoutineTest, ASleepingSequenceStopsWhenItsOwnerGoesOffMeanwhile) {
    struct Case {
        const char* name;
        void (*act)(GameObject* parent, Seq* s);
        bool runs;
    };
    const Case cases[] = {
        {"left alone", [](GameObject*, Seq*) {}, true},
        {"component disabled", [](GameObject*, Seq* s) { s->setEnabled(false); }, false},
        {"object deactivated", [](GameObject*, Seq* s) { s->gameObject()->SetActive(false); }, false},
        {"parent deactivated", [](GameObject* p, Seq*) { p->SetActive(false); }, false},
        {"object destroyed", [](GameObject*, Seq* s) { GameObject::Destroy(s->gameObject()); }, false},
        {"component destroyed", [](GameObject*, Seq* s) { GameObject::Destroy(s); }, false},
        {"off and on in one frame",
         [](GameObject*, Seq* s) {
             s->setEnabled(false);
             s->setEnabled(true);
         },
         false},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        auto* s = GameObject::Create("s", parent->transform())->AddComponent<Seq>();
        s->StartRoutine(s->GameWait());
        auto* other = GameObject::Create("other")->AddComponent<Seq>();
        other->StartRoutine(other->GameWait());  // due at the same time, started later
        Step(5);
        c.act(parent, s);
        StepSeconds(1.5);
        if (c.runs) {
            ASSERT_EQ(s->marks.size(), 1u) << c.name;
            EXPECT_EQ(s->marks[0], other->marks.at(0)) << c.name;
        } else if (Ref<Seq>(s)) {
            EXPECT_TRUE(s->marks.empty()) << c.name;
        }
        EXPECT_EQ(other->marks.size(), 1u) << c.name;
        GameObject::Destroy(parent);
        GameObject::Destroy(other->gameObject());
        Step();
    }
}

// Started while its object was being built, before its OnEnable: switching the
// object off before the first frame stops it, even if it is back on before the
// sequence is due; off and on again in the same frame does not.
TEST_F(RoutineTest, ASequenceStartedBeforeItsOwnerWokeFollowsTheOwnersState) {
    for (const bool backOn : {false, true}) {
        Seq* s = nullptr;
        {
            Engine::ConstructionScope scope;
            s = GameObject::Create("s")->AddComponent<Seq>();
            s->StartRoutine(s->GameWait());
            s->gameObject()->SetActive(false);
            if (backOn) s->gameObject()->SetActive(true);
        }
        Step(3);
        s->gameObject()->SetActive(true);
        StepSeconds(1.5);
        EXPECT_EQ(s->marks.size(), backOn ? 1u : 0u) << backOn;
        GameObject::Destroy(s->gameObject());
        Step();
    }
}
