// Drop-in local notifications for a scene: on its first frame it registers the
// game's three channels, cancels whatever an earlier start left scheduled and
// schedules this start's set (three "We miss you!" reminders and two event
// alarms). Cancelling first is what keeps the schedule from growing by five
// notifications at every start.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/sdk/LocalNotificationsManager.h"
#include "platform/system/DateTime.h"

namespace Halvorn::Core::Notifications {

class NotificationManagerTemplate : public platform::Component {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ReminderChannelId = "reminder_channel1";
    static constexpr std::string_view NewsChannelId = "news_channel2";

    std::string smallIconName = "icon_0";
    std::string largeIconName = "icon_1";
    double shortDelay = 10;  // seconds
    double longDelay = 60;   // seconds
    std::string retentionIconName = "icon_0";
    std::string retentionLargeIconName = "icon_1";
    std::string eventIconName = "alarm";
    std::string eventLargeIconName = "icon_1";

    void ScheduleCurrentNotifications();
    void RetentionReminderTest(int seconds);
    void EventAlarmTest(int minutesOnTheHour);
    // Today, this hour, at the given minute (second 0), local time. Minutes
    // past 59 run on into the next hour.
    static platform::DateTime GetNextEvent(int minutesOnTheHour);
    void ShortNote();
    void LongNote();

    // Skipped silently when the manager cannot make a notification. An empty
    // channel id files it under the game channel.
    void SendNotification(const std::string& title, const std::string& body,
                          const platform::DateTime& deliveryTime, std::optional<int> badgeNumber,
                          bool reschedule, std::string_view channelId, const std::string& smallIcon,
                          const std::string& largeIcon);

    platform::LocalNotificationsManager* manager() const { return manager_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::LocalNotificationsManager> manager_;
};

}  // namespace Halvorn::Core::Notifications
