/*
 * Runs the notification template through simulated game starts and checks which local
 * notifications end up pending, shown on the desktop or written to disk. The fixture pins the
 * clock and the UTC offset, so expected delivery times can be computed exactly. StartGame rebuilds
 * the scene and steps one frame, by the end of which the template has filled the schedule; the
 * tests then read that schedule back through the installed store. Moving the pinned clock and
 * stepping further frames makes notifications fall due.
 */
#include "framework/core/notifications/NotificationManagerTemplate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/LocalNotificationsManager.h"
#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/local/DesktopNotifier.h"
#include "platform/sdk/local/LocalNotificationStore.h"
#include "platform/system/Application.h"
#include "platform/system/ScratchDir.h"
#include "support/EngineFixture.h"
#include "support/InstallBackEnd.h"

using namespace platform;

using Halvorn::Core::Notifications::NotificationManagerTemplate;

namespace {
using std::chrono::hours;

DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
    return DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc).value();
}
// 10:20:15 local on a device three hours east of UTC.
const DateTime kStart = Utc(2024, 6, 3, 7, 20, 15);

class NotificationsTest : public EngineFixture {
protected:
    // The data folder is pointed at the scratch directory so schedule files stay out of the real
    // one. The handler captures this fixture and records each title and body, which lets a test
    // count what would have reached the desktop.
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetPersistentDataPath(dir.path());
        InstallBackEnd<NotificationPlatform>(&Services::notifications, &followsDataFolder);
        DateTime::SetOffsetOverride(hours{3});
        DateTime::SetNowOverride(kStart);
        DesktopNotifier::SetHandler([this](const std::string& title, const std::string& body) {
            shown.emplace_back(title, body);
            return true;
        });
    }
    // The overrides, the handler and the back end pointer are process-wide. The handler refers to
    // this fixture object, so it has to be taken back before the object dies, and the clock must
    // not leak into the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        InstallBackEnd<NotificationPlatform>(&Services::notifications, nullptr);
        DesktopNotifier::SetHandler({});
        DateTime::SetNowOverride(std::nullopt);
        DateTime::SetOffsetOverride(std::nullopt);
        Application::SetPersistentDataPath({});
    }

    LocalNotificationStore followsDataFolder;  // the game's back end

    // One start of the game: a scene object with the kit's manager and the template.
    NotificationManagerTemplate* StartGame() {
        // Ending the previous run first is what lets a second call act as a restart: the scene
        // objects are rebuilt while the installed store stays in place. The returned component is
        // good until the next shutdown.
        Engine::Get().Shutdown();
        GameObject* go = GameObject::Create("Notifications");
        go->AddComponent<LocalNotificationsManager>();
        auto* t = go->AddComponent<NotificationManagerTemplate>();
        Step();  // first frame
        return t;
    }

    ScratchDir dir;
    std::vector<std::pair<std::string, std::string>> shown;
};

// Reads the arguments as wall-clock time under the pinned offset, so it must be called after
// SetUp: 10:22 local becomes 07:22 UTC.
DateTime LocalAt(int h, int mi) {
    return DateTime::FromParts(2024, 6, 3, h, mi, 0, DateTimeKind::Local).value().ToUniversalTime();
}
}  // namespace

TEST_F(NotificationsTest, AStartAt102015SchedulesExactlyTheFiveNotifications) {
    StartGame();
    const auto pending = CurrentServices().notifications->Pending();
    ASSERT_EQ(pending.size(), 5u);

    struct Expect {
        std::string title, body, channel;
        DateTime utc;
        std::string smallIcon;
    };
    // The alarms fall two and three minutes after the starting minute with the seconds dropped:
    // minute 20 gives 10:22:00 and 10:23:00, not 10:22:15.
    const Expect expected[] = {
        {"We miss you!", "You've been away for 30 seconds", "reminder_channel1", kStart.AddSeconds(30),
         "icon_0"},
        {"We miss you!", "You've been away for 70 seconds", "reminder_channel1", kStart.AddSeconds(70),
         "icon_0"},
        {"We miss you!", "You've been away for 100 seconds", "reminder_channel1", kStart.AddSeconds(100),
         "icon_0"},
        {"Event is Starting!", "It's 22 minutes after the hour", "game_channel0", LocalAt(10, 22), "alarm"},
        {"Event is Starting!", "It's 23 minutes after the hour", "game_channel0", LocalAt(10, 23), "alarm"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const LocalNotification& n = pending[i].notification;
        EXPECT_EQ(n.title, expected[i].title) << i;
        EXPECT_EQ(n.body, expected[i].body) << i;
        EXPECT_EQ(n.group, expected[i].channel) << i;
        EXPECT_EQ(n.deliveryTime, expected[i].utc) << i;
        EXPECT_EQ(n.smallIcon, expected[i].smallIcon) << i;
        EXPECT_EQ(n.largeIcon, "icon_1") << i;
        EXPECT_FALSE(n.badgeNumber) << i;
        EXPECT_FALSE(pending[i].reschedule) << i;
    }
    // 10:20:45, 10:21:25 and 10:21:55 local for the reminders.
    EXPECT_EQ(pending[0].notification.deliveryTime, LocalAt(10, 20).AddSeconds(45));
    EXPECT_EQ(pending[2].notification.deliveryTime, LocalAt(10, 21).AddSeconds(55));

    // The news channel comes second, so the positions do not follow the digits at the end of the
    // ids.
    const auto channels = CurrentServices().notifications->Channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].id, "game_channel0");
    EXPECT_EQ(channels[0].name, "Game Alerts");
    EXPECT_EQ(channels[1].id, "news_channel2");
    EXPECT_EQ(channels[2].description, "Reminder notifications");
}

TEST_F(NotificationsTest, ASecondStartReplacesTheScheduleKeptOnDisk) {
    {
        LocalNotificationStore firstRun(dir.path());
        InstallBackEnd<NotificationPlatform>(&Services::notifications, &firstRun);
        StartGame();
        ASSERT_EQ(firstRun.Pending().size(), 5u);
    }
    // Five hours on it is 12:20:15 UTC, past every delivery time of the first run.
    const DateTime later = kStart.AddSeconds(3600 * 5);
    DateTime::SetNowOverride(later);
    LocalNotificationStore secondRun(dir.path());  // a new process reads the file
    InstallBackEnd<NotificationPlatform>(&Services::notifications, &secondRun);
    // The old entries are still listed although their times have passed, because no frame has run
    // on this store yet.
    EXPECT_EQ(secondRun.Pending().size(), 5u);
    StartGame();

    // A third store reads the file again, so this checks what was saved and not what secondRun
    // holds in memory. The count is five before and after; it is the delivery time of 12:20:45 UTC
    // that proves the replacement.
    const auto pending = LocalNotificationStore(dir.path()).Pending();
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(pending[0].notification.deliveryTime, later.AddSeconds(30));
}

TEST_F(NotificationsTest, ADueNotificationIsShownOnceAndLeavesTheSchedule) {
    StartGame();
    Step();
    EXPECT_TRUE(shown.empty());
    // At 31 seconds just the first reminder is due, the next being at 70. Three frames are stepped
    // so that a repeat on a later frame would show up.
    DateTime::SetNowOverride(kStart.AddSeconds(31));
    Step(3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "We miss you!");
    EXPECT_EQ(shown[0].second, "You've been away for 30 seconds");
    EXPECT_EQ(CurrentServices().notifications->Pending().size(), 4u);
}

TEST_F(NotificationsTest, SendNotificationFilesAnEmptyChannelUnderTheGameChannel) {
    auto* t = StartGame();
    // Clears the five entries of the start, so the one sent below is alone at index 0.
    t->manager()->CancelAllNotifications();
    t->SendNotification("Hi", "there", kStart.AddSeconds(5), 3, true, "", "s", "l");
    const auto pending = CurrentServices().notifications->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.group, "game_channel0");
    EXPECT_EQ(pending[0].notification.badgeNumber, 3);
    EXPECT_TRUE(pending[0].reschedule);
}

TEST_F(NotificationsTest, NothingIsScheduledBeforeTheManagerIsInitialised) {
    Engine::Get().Shutdown();
    GameObject* go = GameObject::Create("Notifications");
    go->AddComponent<LocalNotificationsManager>();
    auto* t = go->AddComponent<NotificationManagerTemplate>();
    // Empties the store first, so anything pending afterwards could only come from ShortNote.
    CurrentServices().notifications->CancelAll();
    t->ShortNote();  // before its first frame: the manager cannot make one yet
    EXPECT_TRUE(CurrentServices().notifications->Pending().empty());
}

TEST_F(NotificationsTest, AlarmsPastTheHourRunOnIntoTheNextHour) {
    DateTime::SetNowOverride(Utc(2024, 6, 3, 7, 58, 30));  // 10:58:30 local
    StartGame();
    const auto pending = CurrentServices().notifications->Pending();
    ASSERT_EQ(pending.size(), 5u);
    // Minute 58 plus 2 is 60, which has to roll over to 11:00. The third reminder is due at
    // 11:00:10, later than this alarm, yet the alarm keeps index 3: the list is in scheduling
    // order, not time order.
    EXPECT_EQ(pending[3].notification.deliveryTime, LocalAt(11, 0));
    EXPECT_EQ(pending[4].notification.deliveryTime, LocalAt(11, 1));
}

TEST_F(NotificationsTest, AnUnreadableScheduleFileStartsEmpty) {
    std::ofstream(dir / std::string(LocalNotificationStore::kFileName)) << "{ not json";
    LocalNotificationStore store(dir.path());
    EXPECT_TRUE(store.Pending().empty());
    LocalNotification n;
    n.title = "x";
    n.deliveryTime = kStart;
    // Numbering starts at 1 after the bad file, and saving replaces the broken text, since a new
    // store on the same folder reads one entry.
    EXPECT_EQ(store.Schedule(n), 1);
    EXPECT_EQ(LocalNotificationStore(dir.path()).Pending().size(), 1u);
}
