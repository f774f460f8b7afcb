// The game's handle on local notifications, as a component: it registers the
// channels, makes notifications for the game to fill in, schedules and cancels
// them on the platform, and gives the platform its chance to deliver each
// frame (on the desktop nothing else would show them).
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/sdk/LocalNotification.h"
#include "platform/sdk/NotificationChannel.h"
#include "platform/sdk/PendingNotification.h"

namespace platform {

class NotificationPlatform;

class LocalNotificationsManager : public Component {
public:
    // Registers the channels; the first one is where a notification whose group
    // names no channel is filed. Until then nothing can be made or scheduled.
    void Initialize(std::span<const NotificationChannel> channels);
    bool Initialized() const { return initialized_; }

    // A blank notification to fill in; none before Initialize.
    std::optional<LocalNotification> CreateNotification() const;
    // Schedules it and returns the id the platform gave it; none before Initialize.
    std::optional<int> ScheduleNotification(const LocalNotification& notification);
    bool SetReschedule(int id, bool reschedule);
    // Cancels everything scheduled, by this run or an earlier one.
    void CancelAllNotifications();
    std::vector<PendingNotification> PendingNotifications() const;

protected:
    void Update() override;

private:
    NotificationPlatform& Platform() const;

    bool initialized_ = false;
    std::vector<NotificationChannel> channels_;
};

}  // namespace platform
