/*
 * Keeps notification channels and the schedule in memory and mirrors them to one JSON file. The
 * query and change methods call Sync first, which loads the file when nothing is loaded yet or the
 * folder has moved; each change then rewrites the whole file through Save. Poll skips Sync and
 * compares the clock with earliestDue_, a cached minimum that has to be refreshed by
 * UpdateEarliest whenever pending_ gains or loses an entry. Times are held in UTC, so plain tick
 * counts can be compared.
 */
#include "platform/sdk/local/LocalNotificationStore.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sdk/local/DesktopNotifier.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/text/JsonNumber.h"

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// Texts and flags: a value of another type reads as the fallback.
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

// Numbers go through range checks instead: get<int>() of 1e30 or 2^70 is
// undefined, not an exception.
template <typename T>
T ReadWhole(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const auto v = JsonNumber::Whole(*it, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return v ? static_cast<T>(*v) : fallback;
}

// Ids count up and stop at the largest int rather than wrap into negatives.
int NextAfter(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : id; }

// Steps that are not whole numbers from 0 up are skipped and the rest close ranks: [100, -5, 200]
// reads as [100, 200]. A missing key or a value that is no array gives an empty pattern.
std::vector<int> ReadPattern(const json& j, const char* key) {
    std::vector<int> pattern;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return pattern;
    for (const json& step : *it)
        if (auto v = JsonNumber::Whole(step, 0, std::numeric_limits<int>::max()))
            pattern.push_back(static_cast<int>(*v));
    return pattern;
}

// The keys and the integer forms of the enums are the file format that ChannelFrom reads; change
// both together or saved channels fall back to defaults.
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
    // The flags fall back to the value a fresh NotificationChannel has, so a file without one of
    // these keys keeps the type's own default.
    c.showsBadge = Read<bool>(j, "showsBadge", c.showsBadge);
    c.showLights = Read<bool>(j, "showLights", c.showLights);
    c.vibrates = Read<bool>(j, "vibrates", c.vibrates);
    c.highPriority = Read<bool>(j, "highPriority", c.highPriority);
    // Only a stored 0 means None; a missing style or another number becomes Popup.
    c.style = ReadWhole<int>(j, "style", 1) == 0 ? NotificationChannel::Style::None
                                                 : NotificationChannel::Style::Popup;
    // Clamped before the cast so that the enum never holds a value outside 0 to 2: a stored 7
    // becomes 2, a stored -3 becomes 0.
    const int privacy = std::clamp(ReadWhole<int>(j, "privacy", 0), 0, 2);
    c.privacy = static_cast<NotificationChannel::LockScreenVisibility>(privacy);
    c.vibrationPattern = ReadPattern(j, "vibrationPattern");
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

// An entry without a usable delivery time gives nullopt and Load leaves it out; other damaged
// fields only fall back, so one bad icon name does not lose the notification.
std::optional<PendingNotification> PendingFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    // No fallback time: any packed number is some date, and a notification
    // must not fire at one nobody chose.
    const auto it = j.find("deliveryTime");
    if (it == j.end()) return std::nullopt;
    const auto packed = JsonNumber::Whole(*it, std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int64_t>::max());
    const auto when = packed ? DateTime::FromBinary(*packed) : std::nullopt;
    if (!when) return std::nullopt;
    PendingNotification p;
    LocalNotification& n = p.notification;
    // Schedule hands out ids from 1 up, so -1 cannot collide with one of them, and it does not
    // push nextId_ forward in Load either.
    n.id = ReadWhole<int>(j, "id", -1);
    n.title = Read<std::string>(j, "title", "");
    n.body = Read<std::string>(j, "body", "");
    n.group = Read<std::string>(j, "group", "");
    // Poll compares raw ticks with a UTC clock, so the time is converted here as it is in
    // Schedule.
    n.deliveryTime = when->ToUniversalTime();
    n.smallIcon = Read<std::string>(j, "smallIcon", "");
    n.largeIcon = Read<std::string>(j, "largeIcon", "");
    if (auto it = j.find("badgeNumber"); it != j.end())
        if (auto v = JsonNumber::Whole(*it, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
            n.badgeNumber = static_cast<int>(*v);
    p.reschedule = Read<bool>(j, "reschedule", false);
    return p;
}
}  // namespace

// An empty folder acts like the default constructor, since Sync takes an empty fixedFolder_ as the
// sign to follow the application's data path.
LocalNotificationStore::LocalNotificationStore(fs::path folder) : fixedFolder_(std::move(folder)) {}

void LocalNotificationStore::Sync() const {
    const fs::path folder = fixedFolder_.empty() ? Application::PersistentDataPath() : fixedFolder_;
    if (loaded_ && folder == loadedFrom_) return;
    Load(folder);
}

// Replaces everything in memory with what the folder's file holds. A missing file is a normal
// first start and gives an empty schedule without a warning.
void LocalNotificationStore::Load(const fs::path& folder) const {
    // Set before reading, so a missing or broken file is not tried again on each call.
    loaded_ = true;
    loadedFrom_ = folder;
    channels_.clear();
    pending_.clear();
    nextId_ = 1;

    std::ifstream in(folder / kFileName);
    if (in) {
        // With exceptions turned off a syntax error yields a discarded value, which is no object
        // and so ends in the warning branch below.
        const json doc = json::parse(in, nullptr, false);
        if (doc.is_object()) {
            if (auto it = doc.find("channels"); it != doc.end() && it->is_array())
                for (const json& c : *it)
                    if (c.is_object()) channels_.push_back(ChannelFrom(c));
            if (auto it = doc.find("notifications"); it != doc.end() && it->is_array())
                for (std::size_t i = 0; i < it->size(); ++i) {
                    if (auto p = PendingFrom((*it)[i]))
                        pending_.push_back(std::move(*p));
                    else
                        Log::Warning("Notifications: {}: notifications[{}]: no valid deliveryTime; left out",
                                     (folder / kFileName).string(), i);
                }
            nextId_ = std::max(1, ReadWhole<int>(doc, "nextId", 1));
            // The stored counter is not relied on alone: with nextId 3 in the file and a
            // notification of id 7, the next id is 8.
            for (const auto& p : pending_) nextId_ = std::max(nextId_, NextAfter(p.notification.id));
        } else {
            Log::Warning("Notifications: {} is not readable; starting with an empty schedule",
                         (folder / kFileName).string());
        }
    }
    UpdateEarliest();
}

// Writes to loadedFrom_, so a load must have come first; the callers get that from Sync or, in
// Poll, from the loaded_ check.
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
        // The inner block ends the stream's life, so the file is flushed and closed before the
        // rename.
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

// An empty schedule leaves the largest value, which makes Poll return at its first test.
void LocalNotificationStore::UpdateEarliest() const {
    earliestDue_ = std::numeric_limits<std::int64_t>::max();
    for (const auto& p : pending_) earliestDue_ = std::min(earliestDue_, p.notification.deliveryTime.Ticks());
}

// Matches by id: a known channel is replaced where it stands, a new one is appended, and channels
// not named in the call stay.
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

// The id in the argument is ignored; the store assigns its own and returns it.
int LocalNotificationStore::Schedule(const LocalNotification& notification) {
    Sync();
    PendingNotification p{notification, false};
    p.notification.id = nextId_;
    nextId_ = NextAfter(nextId_);
    p.notification.deliveryTime = notification.deliveryTime.ToUniversalTime();
    pending_.push_back(std::move(p));
    UpdateEarliest();
    Save();
    return pending_.back().notification.id;
}

// An unknown id returns false without touching the file. The delivery time does not change, so
// earliestDue_ stays valid.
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

// nextId_ is kept, so new notifications do not take over the ids of cancelled ones. Channels stay
// as well.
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

// Does nothing until another call has loaded the file. A notification whose time passed while the
// game was not running is due at the first poll after that.
void LocalNotificationStore::Poll(const DateTime& utcNow) {
    if (!loaded_ || utcNow.Ticks() < earliestDue_) return;
    std::vector<PendingNotification> due;
    std::erase_if(pending_, [&](const PendingNotification& p) {
        if (p.notification.deliveryTime.Ticks() > utcNow.Ticks()) return false;
        due.push_back(p);
        return true;
    });
    // Saved before anything is shown, so a game that ends while showing does not find the same
    // notifications in the file again.
    UpdateEarliest();
    Save();
    for (const auto& p : due) DesktopNotifier::Show(p.notification.title, p.notification.body);
}

}  // namespace platform
