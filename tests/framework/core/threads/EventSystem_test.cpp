#include "framework/core/events/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/events/OnAppPauseEventArgs.h"

using namespace platform;

using namespace Halvorn::Core::Events;

namespace {
std::vector<std::string> calls;

struct Listener {
    explicit Listener(std::string id_, std::string event_ = "Evt")
        : id(std::move(id_)), event(std::move(event_)) {}

    std::string id;
    std::string event;
    bool removeSelf = false;
    Listener* addOnCall = nullptr;
    bool fail = false;
    const EventArgs* seen = reinterpret_cast<const EventArgs*>(1);

    EventSystem::Listener Delegate() { return EventSystem::Listener::Bind<&Listener::On>(this); }

    void On(const EventArgs* args) {
        calls.push_back(id);
        seen = args;
        if (removeSelf) EventSystem::UnRegisterEventListener(event, Delegate());
        if (addOnCall) EventSystem::RegisterEventListener(event, addOnCall->Delegate());
        if (fail) throw std::runtime_error("listener failed");
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventSystem::ResetForTests();
        calls.clear();
    }
    void TearDown() override { EventSystem::ResetForTests(); }
};
}  // namespace

TEST_F(EventSystemTest, RaisingAnUnknownNameCallsNothingAndCreatesNoEntry) {
    EventSystem::CallEvent("Nobody");
    EventSystem::CallEvent(HalvornEvent::OnAppPause);
    EXPECT_FALSE(EventSystem::IsEventRegistered("Nobody"));
    EXPECT_FALSE(EventSystem::IsEventRegistered(HalvornEvent::OnAppPause));
    EXPECT_EQ(EventSystem::EventInProgressName(), "");
}

TEST_F(EventSystemTest, ShouldRegisterDecidesWhetherAMissingEntryIsMade) {
    Listener a("a");
    EXPECT_FALSE(EventSystem::RegisterEventListener("Evt", a.Delegate(), false));
    EXPECT_FALSE(EventSystem::IsEventRegistered("Evt"));
    EXPECT_TRUE(EventSystem::RegisterEventListener("Evt", a.Delegate(), true));
    EXPECT_TRUE(EventSystem::IsEventRegistered("Evt"));
    EXPECT_TRUE(EventSystem::HasEventListeners("Evt"));
}

TEST_F(EventSystemTest, RegisterEventKeepsAnExistingEntryAndItsListeners) {
    Listener a("a");
    EXPECT_TRUE(EventSystem::RegisterEvent("Evt"));
    EXPECT_TRUE(EventSystem::IsEventRegistered("Evt"));
    EXPECT_FALSE(EventSystem::HasEventListeners("Evt"));
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EXPECT_FALSE(EventSystem::RegisterEvent("Evt"));
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventSystemTest, ADuplicateListenerIsRefusedAndCalledOnce) {
    Listener a("a");
    EXPECT_TRUE(EventSystem::RegisterEventListener("Evt", a.Delegate()));
    EXPECT_FALSE(EventSystem::RegisterEventListener("Evt", a.Delegate()));
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventSystemTest, AFreshlyMadeEqualDelegateUnregisters) {
    Listener a("a"), b("b");
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EventSystem::RegisterEventListener("Evt", b.Delegate());
    EXPECT_TRUE(EventSystem::UnRegisterEventListener("Evt", EventSystem::Listener::Bind<&Listener::On>(&a)));
    EXPECT_FALSE(EventSystem::UnRegisterEventListener("Evt", a.Delegate()));
    EXPECT_FALSE(EventSystem::UnRegisterEventListener("Elsewhere", a.Delegate()));
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_TRUE(EventSystem::IsEventRegistered("Evt"));  // entries outlive their listeners
}

TEST_F(EventSystemTest, EnumerationAndTextFormsReachTheSameEntry) {
    Listener a("a");
    EventSystem::RegisterEventListener(HalvornEvent::OnAppPause, a.Delegate());
    const OnAppPauseEventArgs args(true);
    EventSystem::CallEvent("OnAppPause", &args);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(a.seen, &args);
    EXPECT_TRUE(EventSystem::UnRegisterEventListener("OnAppPause", a.Delegate()));
    EXPECT_FALSE(EventSystem::HasEventListeners(HalvornEvent::OnAppPause));
}

TEST_F(EventSystemTest, AnEmptyRecordReachesEveryListenerAsNull) {
    Listener a("a"), b("b");
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EventSystem::RegisterEventListener("Evt", b.Delegate());
    EventSystem::CallEvent("Evt", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a.seen, nullptr);
    EXPECT_EQ(b.seen, nullptr);
}

TEST_F(EventSystemTest, AListenerThatRemovesItselfFinishesThisRaiseAndMissesTheNext) {
    Listener a("a"), b("b");
    a.removeSelf = true;
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EventSystem::RegisterEventListener("Evt", b.Delegate());
    struct Probe {
        std::size_t countDuringRaise = 0;
        void On(const EventArgs*) { countDuringRaise = EventSystem::ListenerCount("Evt"); }
    } probe;
    EventSystem::RegisterEventListener("Evt", EventSystem::Listener::Bind<&Probe::On>(&probe));

    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(probe.countDuringRaise, 3u);  // still listed while the walk runs
    EXPECT_EQ(EventSystem::ListenerCount("Evt"), 2u);
    EXPECT_EQ(EventSystem::PendingActionCount(), 0u);

    calls.clear();
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(EventSystemTest, AListenerAddedDuringTheRaiseIsCalledFromTheNextOne) {
    Listener a("a"), late("late");
    a.addOnCall = &late;
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});

    calls.clear();
    a.addOnCall = nullptr;
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(EventSystemTest, ChangesDuringTheRaiseAreJudgedOnTheCurrentListOnly) {
    // Both deferred additions answer true and both land: the listener is
    // listed twice. A deferred removal answers true at once.
    Listener a("a"), b("b"), late("late");
    struct Twice {
        Listener* late;
        Listener* b;
        std::vector<bool> answers;
        void On(const EventArgs*) {
            answers.push_back(EventSystem::RegisterEventListener("Evt", late->Delegate()));
            answers.push_back(EventSystem::RegisterEventListener("Evt", late->Delegate()));
            answers.push_back(EventSystem::UnRegisterEventListener("Evt", b->Delegate()));
        }
    } twice{&late, &b, {}};
    EventSystem::RegisterEventListener("Evt", EventSystem::Listener::Bind<&Twice::On>(&twice));
    EventSystem::RegisterEventListener("Evt", b.Delegate());

    EventSystem::CallEvent("Evt");
    EXPECT_EQ(twice.answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(calls, std::vector<std::string>{"b"});   // removed, yet called for the rest of the raise
    EXPECT_EQ(EventSystem::ListenerCount("Evt"), 3u);  // Twice, late, late

    calls.clear();
    EventSystem::UnRegisterEventListener("Evt", EventSystem::Listener::Bind<&Twice::On>(&twice));
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "late"}));
}

TEST_F(EventSystemTest, AFailingListenerLeavesTheRaiseInProgressUntilTheNextCompletedRaise) {
    Listener a("a"), b("b"), c("c"), other("other", "Other");
    a.fail = true;
    EventSystem::RegisterEventListener("Evt", a.Delegate());
    EventSystem::RegisterEventListener("Evt", b.Delegate());
    EventSystem::RegisterEventListener("Other", other.Delegate());

    EXPECT_THROW(EventSystem::CallEvent("Evt"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});  // b missed this raise
    EXPECT_EQ(EventSystem::EventInProgressName(), "Evt");

    // Still "in progress": changes to its listeners wait.
    EXPECT_TRUE(EventSystem::RegisterEventListener("Evt", c.Delegate()));
    EXPECT_TRUE(EventSystem::UnRegisterEventListener("Evt", a.Delegate()));
    EXPECT_EQ(EventSystem::ListenerCount("Evt"), 2u);
    EXPECT_EQ(EventSystem::PendingActionCount(), 2u);

    // An empty raise does not complete and applies nothing.
    EventSystem::CallEvent("Nobody");
    EXPECT_EQ(EventSystem::PendingActionCount(), 2u);

    // Any raise that runs to its end clears the mark and applies the changes.
    EventSystem::CallEvent("Other");
    EXPECT_EQ(EventSystem::EventInProgressName(), "");
    EXPECT_EQ(EventSystem::PendingActionCount(), 0u);
    calls.clear();
    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(EventSystemTest, ANestedRaiseAppliesTheOuterChangesButTheOuterWalkStaysWhole) {
    Listener first("first"), second("second"), inner("inner", "Inner");
    struct Outer {
        Listener* second;
        void On(const EventArgs*) {
            calls.push_back("outer");
            EventSystem::UnRegisterEventListener("Evt", second->Delegate());  // queued
            EventSystem::CallEvent("Inner");                                  // applies the queue
            // From here the name is no longer in progress: changes apply at once.
        }
    } outer{&second};
    EventSystem::RegisterEventListener("Evt", EventSystem::Listener::Bind<&Outer::On>(&outer));
    EventSystem::RegisterEventListener("Evt", first.Delegate());
    EventSystem::RegisterEventListener("Evt", second.Delegate());
    EventSystem::RegisterEventListener("Inner", inner.Delegate());

    EventSystem::CallEvent("Evt");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "first", "second"}));
    EXPECT_EQ(EventSystem::ListenerCount("Evt"), 2u);
    EXPECT_EQ(EventSystem::EventInProgressName(), "");
}

TEST(HalvornEventTest, ValuesAndNamesAreTheFixedOnes) {
    const std::pair<int, std::string> table[] = {
        {0, "OnAdvertisingInitialized"},
        {22, "OnAdvertisingRewardedVideoClosed"},
        {23, "23"},
        {24, "OnFirebasePreInit"},
        {26, "OnRemoteConfigFechComplete"},
        {39, "OnGPGLeaderboardUpdate"},
        {42, "OnSceneChanged"},
        {43, "OnAppPause"},
        {44, "44"},
    };
    for (const auto& [value, name] : table)
        EXPECT_EQ(ToString(static_cast<HalvornEvent>(value)), name) << value;
    EXPECT_EQ(static_cast<int>(HalvornEvent::OnRemoteConfigFechComplete), 26);
    EXPECT_EQ(static_cast<int>(HalvornEvent::OnGPGFirstLoginSuccess), 35);
}
