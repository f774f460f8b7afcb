// The desktop back end of local notifications. The schedule is kept in
// <data folder>/notifications.json, so a new start of the game sees what the
// last one scheduled (and can cancel it, instead of piling up duplicates).
// While the game runs, a notification whose time has come is shown through
// DesktopNotifier and leaves the schedule.
#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/sdk/NotificationPlatform.h"

namespace platform {

class LocalNotificationStore : public NotificationPlatform {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    // Follows Application::PersistentDataPath(), reloading when it moves.
    LocalNotificationStore() = default;
    // Keeps its file in this folder.
    explicit LocalNotificationStore(std::filesystem::path folder);

    void RegisterChannels(std::span<const NotificationChannel> channels) override;
    std::vector<NotificationChannel> Channels() const override;
    int Schedule(const LocalNotification& notification) override;
    bool SetReschedule(int id, bool reschedule) override;
    void CancelAll() override;
    std::vector<PendingNotification> Pending() const override;
    void Poll(const DateTime& utcNow) override;

private:
    void Sync() const;  // loads the file of the current folder if it is not the one loaded
    void Load(const std::filesystem::path& folder) const;
    void Save() const;
    void UpdateEarliest() const;

    std::filesystem::path fixedFolder_;
    // Loaded lazily from whichever folder is current, hence mutable.
    mutable std::filesystem::path loadedFrom_;
    mutable bool loaded_ = false;
    mutable std::vector<NotificationChannel> channels_;
    mutable std::vector<PendingNotification> pending_;
    mutable int nextId_ = 1;
    mutable std::int64_t earliestDue_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace platform
