// The system side of local notifications: it holds the scheduled ones and
// shows each at its time, whether or not the game still runs. Game code talks
// to it through LocalNotificationsManager.
//
// The back end of a run is CurrentServices().notifications
// (platform/sdk/Services.h); the desktop's is sdk/local/LocalNotificationStore.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/sdk/NotificationChannel.h"
#include "platform/sdk/PendingNotification.h"

namespace platform {

class NotificationPlatform {
public:
    virtual ~NotificationPlatform() = default;

    // Registers (or updates) the channels; notifications are filed under them.
    virtual void RegisterChannels(std::span<const NotificationChannel> channels) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Keeps the notification until its time; returns the id it was given.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual bool SetReschedule(int id, bool reschedule) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<PendingNotification> Pending() const = 0;
    // Shows the notifications due at utcNow. Called every frame: cheap when
    // nothing is due.
    virtual void Poll(const DateTime& utcNow) = 0;

protected:
    NotificationPlatform() = default;
    NotificationPlatform(const NotificationPlatform&) = default;
    NotificationPlatform& operator=(const NotificationPlatform&) = default;
};

}  // namespace platform
