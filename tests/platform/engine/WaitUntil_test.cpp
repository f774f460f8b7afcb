#include <memory>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Waiter : Component {
    int done = 0;
    bool ready = false;
    Routine ByThis() {
        co_await WaitUntil{[this] { return ready; }};
        ++done;
    }
    // Captures that own memory: the named form (see Routine.h).
    Routine ByOwner(std::shared_ptr<int> flag) {
        WaitUntil w{[flag] { return *flag > 0; }};
        co_await std::move(w);
        ++done;
    }
};
}  // namespace

class WaitUntilTest : public EngineFixture {};

TEST_F(WaitUntilTest, ResumesOnTheFirstFrameTheConditionHolds) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    auto flag = std::make_shared<int>(0);
    w->StartRoutine(w->ByThis());
    w->StartRoutine(w->ByOwner(flag));
    Step(3);
    EXPECT_EQ(w->done, 0);
    w->ready = true;
    *flag = 1;
    Step();
    EXPECT_EQ(w->done, 2);
}
