#include <vector>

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
