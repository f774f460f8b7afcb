#include "platform/window/WindowLifecycle.h"

#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct PauseLog : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};
}  // namespace

class WindowLifecycleTest : public EngineFixture {
protected:
    WindowLifecycle window;
    PauseLog* log = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        log = GameObject::Create("log")->AddComponent<PauseLog>();
        Time::setTimeScale(2);  // a running match's clock
        for (int i = 0; i < 3; ++i) window.Frame(kFrame);
    }
};

// Minimised for ten real seconds: the app pauses once, no frame runs, and
// neither game time nor real time (which the match timer counts) moves on;
// back on screen the first frame is an ordinary one.
TEST_F(WindowLifecycleTest, MinimisedWindowStopsTheClocksUntilRestored) {
    const double game = Time::time(), real = Time::unscaledTime();
    window.On(WindowLifecycle::Event::Minimized);
    window.On(WindowLifecycle::Event::Hidden);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(window.Frame(1.0f));
    EXPECT_EQ(Time::time(), game);
    EXPECT_EQ(Time::unscaledTime(), real);
    EXPECT_EQ(log->calls, std::vector<bool>{true});

    window.On(WindowLifecycle::Event::Restored);
    EXPECT_FALSE(window.Frame(10.0f)) << "still hidden";
    window.On(WindowLifecycle::Event::Shown);
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(window.Frame(10.0f));
    EXPECT_NEAR(Time::unscaledTime() - real, WindowLifecycle::kResumeFrame, 1e-6);
    EXPECT_NEAR(Time::time() - game, 2 * WindowLifecycle::kResumeFrame, 1e-6);
    EXPECT_TRUE(window.Frame(0.5f));
    EXPECT_NEAR(Time::unscaledTime() - real, WindowLifecycle::kResumeFrame + 0.5, 1e-5);
}

TEST_F(WindowLifecycleTest, RepeatedEventsPauseAndResumeOnce) {
    for (auto e :
         {WindowLifecycle::Event::Minimized, WindowLifecycle::Event::Minimized,
          WindowLifecycle::Event::Restored, WindowLifecycle::Event::Maximized, WindowLifecycle::Event::Shown})
        window.On(e);
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(window.paused());
}

// Another program takes the keyboard: the match stops as when minimised, the
// window stays in sight (so it can say "Paused"), and the first frame back
// counts one nominal frame, not the minutes spent elsewhere.
TEST_F(WindowLifecycleTest, LosingFocusPausesInSightAndResumesWithoutTheTimeAway) {
    const double game = Time::time(), real = Time::unscaledTime();
    window.On(WindowLifecycle::Event::FocusLost);
    EXPECT_TRUE(window.pausedInSight());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(window.Frame(60.0f));
    EXPECT_EQ(Time::time(), game);

    window.On(WindowLifecycle::Event::Minimized);
    EXPECT_FALSE(window.pausedInSight()) << "out of sight: nothing to draw";
    window.On(WindowLifecycle::Event::Restored);
    window.On(WindowLifecycle::Event::FocusGained);
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(window.Frame(300.0f));
    EXPECT_NEAR(Time::unscaledTime() - real, WindowLifecycle::kResumeFrame, 1e-6);
    EXPECT_NEAR(Time::time() - game, 2 * WindowLifecycle::kResumeFrame, 1e-6);
}
