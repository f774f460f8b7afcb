// A channel of local notifications: how notifications filed under it look and
// behave. The player can mute channels one by one in the system settings, which
// is why the game keeps reminders apart from game alerts and news.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    enum class Style { None, Popup };
    enum class LockScreenVisibility { Public, Private, Secret };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    LockScreenVisibility privacy = LockScreenVisibility::Public;
    std::vector<int> vibrationPattern;  // empty: the system's pattern
};

}  // namespace platform
