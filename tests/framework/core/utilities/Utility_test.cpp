/*
 * Exercises the Utility helpers: sending notifications, clearing preferences and developer
 * logging. A notification passes from SendNotification to a controller object made on demand, then
 * through the main-thread queue to the installed platform back end, so frames must be stepped
 * before the store holds it. The logging test takes a different branch in development and release
 * builds, and counts argument evaluations to tell them apart.
 */
#include "framework/core/utilities/Utility.h"

#include <gtest/gtest.h>

#include "framework/core/notifications/NotificationManagerTemplate.h"
#include "framework/core/utilities/CustomColor.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/local/LocalNotificationStore.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"
#include "support/EngineFixture.h"
#include "support/InstallBackEnd.h"

using namespace platform;

using namespace Halvorn::Core::Utilities;
using Halvorn::Core::Notifications::NotificationManagerTemplate;

namespace {
class UtilityTest : public EngineFixture {
protected:
    // Takes out the back end and the fixed clock that a test may have put in, as both are static
    // and would outlast it.
    void TearDown() override {
        EngineFixture::TearDown();
        InstallBackEnd<NotificationPlatform>(&Services::notifications, nullptr);
        DateTime::SetNowOverride(std::nullopt);
    }
};

// Counts calls of Expensive, so a test can see whether a macro evaluated its arguments at all.
int evaluated = 0;
std::string Expensive() {
    ++evaluated;
    return "built";
}
}  // namespace

TEST_F(UtilityTest, SendNotificationSchedulesThroughTheQueueOnTheChosenChannel) {
    ScratchDir dir;
    LocalNotificationStore store(dir.path());
    InstallBackEnd<NotificationPlatform>(&Services::notifications, &store);
    const DateTime now = DateTime::FromParts(2024, 6, 3, 12, 0, 0, DateTimeKind::Utc).value();
    // With the clock fixed, the delivery time can be compared exactly and not within a tolerance.
    DateTime::SetNowOverride(now);
    MainThreadQueue::Init();

    Utility::SendNotification("Come back", "Your hero is hungry", std::chrono::minutes(5), Channel::Reminder);
    Utility::SendNotification("Second", "one", std::chrono::seconds(1), Channel::News);
    GameObject* holder = GameObject::Find("NotificationControllerObject");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->persistent());
    EXPECT_NE(holder->GetComponent<LocalNotificationsManager>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<NotificationManagerTemplate>().size(), 1u);  // made once

    Step(3);  // the controller's first frame, then one queued action per frame
    std::vector<PendingNotification> ours;
    // Picks out the two by title, so other notifications in the store do not upset the count or
    // the indexes below.
    for (const auto& p : store.Pending())
        if (p.notification.title == "Come back" || p.notification.title == "Second") ours.push_back(p);
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].notification.body, "Your hero is hungry");
    EXPECT_EQ(ours[0].notification.group, "reminder_channel1");
    // Five minutes are 300 seconds, counted from the fixed time.
    EXPECT_EQ(ours[0].notification.deliveryTime, now.AddSeconds(300));
    EXPECT_EQ(ours[0].notification.smallIcon, "icon_0");
    EXPECT_EQ(ours[0].notification.largeIcon, "icon_1");
    EXPECT_FALSE(ours[0].notification.badgeNumber);
    EXPECT_EQ(ours[1].notification.group, "news_channel2");
}

TEST_F(UtilityTest, ClearAllEmptiesThePreferenceStore) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    Utility::ClearAllPlayerPrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(UtilityTest, TheDeveloperLogIsCompiledOutOfReleaseBuilds) {
    Log::ClearRecent();
    evaluated = 0;
    HALVORN_DEV_DEBUG_LOG(Expensive());
    HALVORN_DEV_DEBUG_LOG(CustomColor::error, Expensive());
    // This form takes two colour and text pairs, so it evaluates Expensive twice but writes one
    // line: 1 + 1 + 2 = 4 evaluations and three lines in total.
    HALVORN_DEV_DEBUG_LOG(CustomColor::info, Expensive(), CustomColor::warning, Expensive());
    if constexpr (Application::isDevelopmentBuild) {
        EXPECT_EQ(evaluated, 4);
        EXPECT_EQ(Log::RecentLines().size(), 3u);
        EXPECT_EQ(Utility::StringColorFormat(CustomColor::error, "x"), "<color=#FF3B2E>x</color>");
    } else {
        EXPECT_EQ(evaluated, 0);  // not even the arguments run
        // Called as a function, not through the macro, and still silent in a release build.
        Utility::DevDebugLog(CustomColor::warning, "direct", "call");
        EXPECT_TRUE(Log::RecentLines().empty());
        EXPECT_EQ(Utility::StringColorFormat(CustomColor::error, "x"), "x");
    }
}
