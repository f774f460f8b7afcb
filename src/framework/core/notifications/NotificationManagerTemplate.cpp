#include "framework/core/notifications/NotificationManagerTemplate.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/sdk/LocalNotificationsManager.h"
#include "platform/sdk/NotificationChannel.h"

using namespace platform;

namespace Halvorn::Core::Notifications {

namespace {
NotificationChannel MakeChannel(std::string_view id, std::string name, std::string description) {
    NotificationChannel c;
    c.id = std::string(id);
    c.name = std::move(name);
    c.description = std::move(description);
    c.showsBadge = true;
    c.showLights = false;
    c.vibrates = true;
    c.highPriority = false;
    c.style = NotificationChannel::Style::Popup;
    c.privacy = NotificationChannel::LockScreenVisibility::Public;
    return c;
}

DateTime SecondsFromNowUtc(double seconds) { return DateTime::UtcNow().AddSeconds(seconds); }
}  // namespace

void NotificationManagerTemplate::Awake() { manager_ = GetComponent<LocalNotificationsManager>(); }

void NotificationManagerTemplate::Start() {
    LocalNotificationsManager* m = manager_.get();
    if (!m) return;
    const std::array channels{
        MakeChannel(ChannelId, "Game Alerts", "Game notifications"),
        MakeChannel(NewsChannelId, "News", "News and Events"),
        MakeChannel(ReminderChannelId, "Reminders", "Reminder notifications"),
    };
    m->Initialize(channels);
    m->CancelAllNotifications();
    ScheduleCurrentNotifications();
}

void NotificationManagerTemplate::ScheduleCurrentNotifications() {
    RetentionReminderTest(30);
    RetentionReminderTest(70);
    RetentionReminderTest(100);
    EventAlarmTest(DateTime::Now().Minute() + 2);
    EventAlarmTest(DateTime::Now().Minute() + 3);
}

void NotificationManagerTemplate::RetentionReminderTest(int seconds) {
    SendNotification("We miss you!", "You've been away for " + std::to_string(seconds) + " seconds",
                     SecondsFromNowUtc(seconds), std::nullopt, false, ReminderChannelId, retentionIconName,
                     retentionLargeIconName);
}

void NotificationManagerTemplate::EventAlarmTest(int minutesOnTheHour) {
    SendNotification(
        "Event is Starting!", "It's " + std::to_string(minutesOnTheHour) + " minutes after the hour",
        GetNextEvent(minutesOnTheHour), std::nullopt, false, ChannelId, eventIconName, eventLargeIconName);
}

DateTime NotificationManagerTemplate::GetNextEvent(int minutesOnTheHour) {
    const DateTime now = DateTime::Now();
    const std::int64_t hourStart = now.Ticks() - now.Ticks() % (3600 * DateTime::kTicksPerSecond);
    return DateTime(hourStart, DateTimeKind::Local).AddSeconds(minutesOnTheHour * 60.0);
}

void NotificationManagerTemplate::ShortNote() {
    SendNotification("Thanks for playing!", "Hope you had fun!", SecondsFromNowUtc(shortDelay), std::nullopt,
                     false, ChannelId, smallIconName, largeIconName);
}

void NotificationManagerTemplate::LongNote() {
    SendNotification("Play again soon!", "We miss you!", SecondsFromNowUtc(longDelay), std::nullopt, false,
                     ChannelId, smallIconName, largeIconName);
}

void NotificationManagerTemplate::SendNotification(const std::string& title, const std::string& body,
                                                   const DateTime& deliveryTime,
                                                   std::optional<int> badgeNumber, bool reschedule,
                                                   std::string_view channelId, const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    LocalNotificationsManager* m = manager_.get();
    if (!m) return;
    std::optional<LocalNotification> notification = m->CreateNotification();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    notification->group = std::string(channelId.empty() ? ChannelId : channelId);
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    if (badgeNumber) notification->badgeNumber = *badgeNumber;
    if (const auto id = m->ScheduleNotification(*notification)) m->SetReschedule(*id, reschedule);
}

}  // namespace Halvorn::Core::Notifications
