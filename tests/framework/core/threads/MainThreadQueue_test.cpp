#include "framework/core/utilities/MainThreadQueue.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnAppPauseEventArgs.h"
#include "framework/core/events/OnSceneChangedEventArgs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

using namespace platform;

using namespace Halvorn::Core::Events;
using Halvorn::Core::Utilities::MainThreadQueue;

namespace {
class MainThreadQueueTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventSystem::ResetForTests();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        EventSystem::ResetForTests();
    }
};

struct BusRecorder {
    std::vector<OnSceneChangedEventArgs> scenes;
    std::vector<bool> pauses;
    void OnScene(const EventArgs* a) {
        if (auto* s = dynamic_cast<const OnSceneChangedEventArgs*>(a)) scenes.push_back(*s);
    }
    void OnPause(const EventArgs* a) {
        if (auto* p = dynamic_cast<const OnAppPauseEventArgs*>(a)) pauses.push_back(p->nowPaused);
    }
};
}  // namespace

TEST_F(MainThreadQueueTest, InitMakesOnePersistentObject) {
    MainThreadQueue::Init();
    MainThreadQueue::Init();
    auto* q = MainThreadQueue::Instance();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->gameObject()->name(), "MainThreadQueue");
    EXPECT_TRUE(q->gameObject()->persistent());
    EXPECT_EQ(FindObjectsOfType<MainThreadQueue>().size(), 1u);
}

TEST_F(MainThreadQueueTest, ABurstRunsOneActionPerFrameInEnqueueOrder) {
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) MainThreadQueue::Enqueue([&ran, i] { ran.push_back(i); });
    ASSERT_TRUE(MainThreadQueue::Exists());  // made on the main thread by the first Enqueue
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, std::vector<int>{1});
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, AnActionEnqueuedByAnActionRunsOnALaterFrame) {
    std::vector<int> ran;
    MainThreadQueue::Enqueue([&] {
        ran.push_back(1);
        MainThreadQueue::Enqueue([&] { ran.push_back(2); });
    });
    Step();
    EXPECT_EQ(ran, std::vector<int>{1});
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadQueueTest, EightProducersFeedTheMainThreadOneActionAFrame) {
    MainThreadQueue::Init();
    constexpr int kThreads = 8, kEach = 40;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
    int offMain = 0;
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                MainThreadQueue::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != main) ++offMain;
                    seen[t].push_back(i);
                });
        });
    go.store(true);

    // Frames run while the producers are still at it.
    int total = 0;
    while (total < kThreads * kEach) {
        Step();
        int now = 0;
        for (const auto& s : seen) now += static_cast<int>(s.size());
        ASSERT_LE(now - total, 1) << "more than one action in a frame";
        if (now == total && MainThreadQueue::PendingCount() == 0) std::this_thread::yield();
        total = now;
    }
    for (auto& p : producers) p.join();

    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen[t][i], i) << "producer " << t;  // per-thread order kept
    }
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, AFailingActionStopsOnlyItself) {
    std::vector<int> ran;
    MainThreadQueue::Enqueue([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Enqueue([&] { ran.push_back(2); });
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(MainThreadQueueTest, ScheduleRunsTheTaskOnceAfterItsGameTimeDelay) {
    MainThreadQueue::Init();
    int calls = 0;
    MainThreadQueue::Schedule(0.5f, [&] { ++calls; });
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(MainThreadQueueTest, ScheduleWithoutAQueueObjectDropsTheTask) {
    ASSERT_FALSE(MainThreadQueue::Exists());
    int calls = 0;
    MainThreadQueue::Schedule(0.1f, [&] { ++calls; });
    EXPECT_FALSE(MainThreadQueue::Exists());  // not made on the way
    MainThreadQueue::Init();
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(MainThreadQueueTest, ActionsGoWithTheirQueueObject) {
    int calls = 0;
    MainThreadQueue::Enqueue([&] { ++calls; });
    Engine::Get().Shutdown();  // the queue object goes
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
    MainThreadQueue::Init();
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(MainThreadQueueTest, ASceneChangeRaisesOnSceneChangedOnceWithBothScenes) {
    MainThreadQueue::Init();
    MainThreadQueue::Init();  // a second Init must not subscribe twice
    BusRecorder rec;
    EventSystem::RegisterEventListener(HalvornEvent::OnSceneChanged,
                                       EventSystem::Listener::Bind<&BusRecorder::OnScene>(&rec));
    SceneManager::Register("mtq_first", -1, [] {});
    SceneManager::Register("mtq_second", -1, [] {});
    SceneManager::LoadSceneImmediate("mtq_first");
    SceneManager::LoadSceneImmediate("mtq_second");
    ASSERT_EQ(rec.scenes.size(), 2u);
    EXPECT_EQ(rec.scenes[1].currentScene.name, "mtq_first");
    EXPECT_EQ(rec.scenes[1].nextScene.name, "mtq_second");
    EXPECT_TRUE(MainThreadQueue::Exists());  // it survives the loads
}

TEST_F(MainThreadQueueTest, PauseAndResumeRaiseOnAppPauseTrueThenFalse) {
    MainThreadQueue::Init();
    BusRecorder rec;
    EventSystem::RegisterEventListener(HalvornEvent::OnAppPause,
                                       EventSystem::Listener::Bind<&BusRecorder::OnPause>(&rec));
    Engine::Get().SetApplicationPaused(true);
    Engine::Get().SetApplicationPaused(false);
    EXPECT_EQ(rec.pauses, (std::vector<bool>{true, false}));
}
