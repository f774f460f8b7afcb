#include "platform/sdk/LocalNotificationStore.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sdk/DesktopNotifier.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
template <typename T>
T Read(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"showsBadge", c.showsBadge},
            {"showLights", c.showLights},
            {"vibrates", c.vibrates},
            {"highPriority", c.highPriority},
            {"style", static_cast<int>(c.style)},
            {"privacy", static_cast<int>(c.privacy)},
            {"vibrationPattern", c.vibrationPattern}};
}

NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = Read<std::string>(j, "id", "");
    c.name = Read<std::string>(j, "name", "");
    c.description = Read<std::string>(j, "description", "");
    c.showsBadge = Read<bool>(j, "showsBadge", c.showsBadge);
    c.showLights = Read<bool>(j, "showLights", c.showLights);
    c.vibrates = Read<bool>(j, "vibrates", c.vibrates);
    c.highPriority = Read<bool>(j, "highPriority", c.highPriority);
    c.style =
        Read<int>(j, "style", 1) == 0 ? NotificationChannel::Style::None : NotificationChannel::Style::Popup;
    const int privacy = std::clamp(Read<int>(j, "privacy", 0), 0, 2);
    c.privacy = static_cast<NotificationChannel::LockScreenVisibility>(privacy);
    c.vibrationPattern = Read<std::vector<int>>(j, "vibrationPattern", {});
    return c;
}

json ToJson(const PendingNotification& p) {
    const LocalNotification& n = p.notification;
    return {{"id", n.id},
            {"title", n.title},
            {"body", n.body},
            {"group", n.group},
            {"deliveryTime", n.deliveryTime.ToBinary()},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"badgeNumber", n.badgeNumber ? json(*n.badgeNumber) : json(nullptr)},
            {"reschedule", p.reschedule}};
}

std::optional<PendingNotification> PendingFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto when = DateTime::FromBinary(Read<std::int64_t>(j, "deliveryTime", -1));
    if (!when) return std::nullopt;
    PendingNotification p;
    LocalNotification& n = p.notification;
    n.id = Read<int>(j, "id", -1);
    n.title = Read<std::string>(j, "title", "");
    n.body = Read<std::string>(j, "body", "");
    n.group = Read<std::string>(j, "group", "");
    n.deliveryTime = when->ToUniversalTime();
    n.smallIcon = Read<std::string>(j, "smallIcon", "");
    n.largeIcon = Read<std::string>(j, "largeIcon", "");
    if (auto it = j.find("badgeNumber"); it != j.end() && it->is_number_integer())
        n.badgeNumber = it->get<int>();
    p.reschedule = Read<bool>(j, "reschedule", false);
    return p;
}
}  // namespace

LocalNotificationStore::LocalNotificationStore(fs::path folder) : fixedFolder_(std::move(folder)) {}

void LocalNotificationStore::Sync() const {
    const fs::path folder = fixedFolder_.empty() ? Application::PersistentDataPath() : fixedFolder_;
    if (loaded_ && folder == loadedFrom_) return;
    Load(folder);
}

void LocalNotificationStore::Load(const fs::path& folder) const {
    loaded_ = true;
    loadedFrom_ = folder;
    channels_.clear();
    pending_.clear();
    nextId_ = 1;

    std::ifstream in(folder / kFileName);
    if (in) {
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_object()) {
            if (auto it = doc.find("channels"); it != doc.end() && it->is_array())
                for (const json& c : *it)
                    if (c.is_object()) channels_.push_back(ChannelFrom(c));
            if (auto it = doc.find("notifications"); it != doc.end() && it->is_array())
                for (const json& n : *it)
                    if (auto p = PendingFrom(n)) pending_.push_back(std::move(*p));
            nextId_ = std::max(1, Read<int>(doc, "nextId", 1));
            for (const auto& p : pending_) nextId_ = std::max(nextId_, p.notification.id + 1);
        } else {
            Log::Warning("Notifications: {} is not readable; starting with an empty schedule",
                         (folder / kFileName).string());
        }
    }
    UpdateEarliest();
}

void LocalNotificationStore::Save() const {
    json doc;
    doc["nextId"] = nextId_;
    doc["channels"] = json::array();
    for (const auto& c : channels_) doc["channels"].push_back(ToJson(c));
    doc["notifications"] = json::array();
    for (const auto& p : pending_) doc["notifications"].push_back(ToJson(p));

    // Written beside and renamed over, so a kill mid-write leaves the old file.
    const fs::path target = loadedFrom_ / kFileName;
    fs::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << doc.dump(2) << '\n';
        if (!out) {
            Log::Error("Notifications: cannot write {}", temp.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) Log::Error("Notifications: cannot replace {}: {}", target.string(), ec.message());
}

void LocalNotificationStore::UpdateEarliest() const {
    earliestDue_ = std::numeric_limits<std::int64_t>::max();
    for (const auto& p : pending_) earliestDue_ = std::min(earliestDue_, p.notification.deliveryTime.Ticks());
}

void LocalNotificationStore::RegisterChannels(std::span<const NotificationChannel> channels) {
    Sync();
    for (const NotificationChannel& c : channels) {
        auto it =
            std::find_if(channels_.begin(), channels_.end(), [&](const auto& o) { return o.id == c.id; });
        if (it != channels_.end())
            *it = c;
        else
            channels_.push_back(c);
    }
    Save();
}

std::vector<NotificationChannel> LocalNotificationStore::Channels() const {
    Sync();
    return channels_;
}

int LocalNotificationStore::Schedule(const LocalNotification& notification) {
    Sync();
    PendingNotification p{notification, false};
    p.notification.id = nextId_++;
    p.notification.deliveryTime = notification.deliveryTime.ToUniversalTime();
    pending_.push_back(std::move(p));
    UpdateEarliest();
    Save();
    return pending_.back().notification.id;
}

bool LocalNotificationStore::SetReschedule(int id, bool reschedule) {
    Sync();
    for (auto& p : pending_)
        if (p.notification.id == id) {
            p.reschedule = reschedule;
            Save();
            return true;
        }
    return false;
}

void LocalNotificationStore::CancelAll() {
    Sync();
    pending_.clear();
    UpdateEarliest();
    Save();
}

std::vector<PendingNotification> LocalNotificationStore::Pending() const {
    Sync();
    return pending_;
}

void LocalNotificationStore::Poll(const DateTime& utcNow) {
    if (!loaded_ || utcNow.Ticks() < earliestDue_) return;
    std::vector<PendingNotification> due;
    std::erase_if(pending_, [&](const PendingNotification& p) {
        if (p.notification.deliveryTime.Ticks() > utcNow.Ticks()) return false;
        due.push_back(p);
        return true;
    });
    UpdateEarliest();
    Save();
    for (const auto& p : due) DesktopNotifier::Show(p.notification.title, p.notification.body);
}
