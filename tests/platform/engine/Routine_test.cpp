#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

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

// Logs (name, frame) at each step of the same two waits, once as a routine and
// once as a timed call, so the two can be compared entry by entry.
class Stepper : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Mark(int step) {
        log->push_back(tag + std::to_string(step) + "@" + std::to_string(Time::frameCount()));
    }
    Routine TwoWaits(float first, float second) {
        co_await WaitSeconds{first};
        Mark(1);
        co_await WaitSeconds{second};
        Mark(2);
    }
    float second = 0;
    static float TwoWaitsStep(Component& self, int& stage) {
        auto& me = static_cast<Stepper&>(self);
        me.Mark(++stage);
        return stage == 1 ? me.second : -1;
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

TEST_F(RoutineTest, TimedCallsRunWhereAnEquivalentRoutineWould) {
    // Two groups with the same starts and waits, side by side: one all
    // routines, one with every other sequence a timed call. Their logs must
    // match step for step, frame for frame.
    std::vector<std::string> routines, mixed;
    std::vector<Stepper*> all[2];
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 6; ++i) {
            auto* s = GameObject::Create("s")->AddComponent<Stepper>();
            s->log = g == 0 ? &routines : &mixed;
            s->tag = std::string(1, static_cast<char>('a' + i));
            s->second = 0.05f * static_cast<float>(3 - i / 2);
            all[g].push_back(s);
        }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < 6; ++i) {
            // Pairs (a routine, then a timed call) share their waits, so
            // both are due in the same frames as other pairs.
            const float first = 0.1f + 0.03f * static_cast<float>((i / 2 + round) % 2);
            for (int g = 0; g < 2; ++g) {
                Stepper* s = all[g][i];
                if (g == 1 && i % 2 == 1)
                    s->StartTimer(first, &Stepper::TwoWaitsStep);
                else
                    s->StartRoutine(s->TwoWaits(first, s->second));
            }
        }
        Step(3, 0.013f);
    }
    StepSeconds(1, 0.013f);
    ASSERT_EQ(routines.size(), 24u);
    EXPECT_EQ(mixed, routines);
}

TEST_F(RoutineTest, TimedCallsStopWithTheirOwnerOrTheirId) {
    std::vector<std::string> log;
    auto* a = GameObject::Create("a")->AddComponent<Stepper>();
    auto* b = GameObject::Create("b")->AddComponent<Stepper>();
    for (Stepper* s : {a, b}) {
        s->log = &log;
        s->second = 0.1f;
    }
    a->tag = "a";
    b->tag = "b";
    a->StartTimer(0.1f, &Stepper::TwoWaitsStep);
    const RoutineId id = b->StartTimer(0.1f, &Stepper::TwoWaitsStep);
    StepSeconds(0.15, 0.01f);
    ASSERT_EQ(log.size(), 2u);
    a->setEnabled(false);
    b->StopRoutine(id);
    a->setEnabled(true);
    StepSeconds(0.5, 0.01f);
    EXPECT_EQ(log.size(), 2u);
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
        const Ref<Seq> alive(s);  // taken before the act: `s` may dangle after it
        c.act(parent, s);
        StepSeconds(1.5);
        if (c.runs) {
            ASSERT_EQ(s->marks.size(), 1u) << c.name;
            EXPECT_EQ(s->marks[0], other->marks.at(0)) << c.name;
        } else if (alive) {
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
