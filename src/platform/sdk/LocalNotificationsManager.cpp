#include "platform/sdk/LocalNotificationsManager.h"

#include <algorithm>

#include "platform/sdk/NotificationPlatform.h"
#include "platform/sdk/Services.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace platform {

NotificationPlatform& LocalNotificationsManager::Platform() const { return *CurrentServices().notifications; }

void LocalNotificationsManager::Initialize(std::span<const NotificationChannel> channels) {
    channels_.assign(channels.begin(), channels.end());
    Platform().RegisterChannels(channels);
    initialized_ = true;
}

std::optional<LocalNotification> LocalNotificationsManager::CreateNotification() const {
    if (!initialized_) return std::nullopt;
    return LocalNotification{};
}

std::optional<int> LocalNotificationsManager::ScheduleNotification(const LocalNotification& notification) {
    if (!initialized_) {
        Log::Warning("Notifications: \"{}\" not scheduled: the manager is not initialised",
                     notification.title);
        return std::nullopt;
    }
    LocalNotification filed = notification;
    // Filed under a channel we registered, as the system would insist on.
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == filed.group; });
    if (!known && !channels_.empty()) filed.group = channels_.front().id;
    return Platform().Schedule(filed);
}

bool LocalNotificationsManager::SetReschedule(int id, bool reschedule) {
    return Platform().SetReschedule(id, reschedule);
}

void LocalNotificationsManager::CancelAllNotifications() { Platform().CancelAll(); }

std::vector<PendingNotification> LocalNotificationsManager::PendingNotifications() const {
    return Platform().Pending();
}

void LocalNotificationsManager::Update() {
    if (initialized_) Platform().Poll(DateTime::UtcNow());
}

}  // namespace platform
