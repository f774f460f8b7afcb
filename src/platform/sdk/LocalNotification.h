// One local notification as the game fills it in before scheduling. It is
// filed under the channel named by `group`.
#pragma once
#include <optional>
#include <string>

#include "platform/system/DateTime.h"

namespace platform {

struct LocalNotification {
    int id = -1;  // given by the platform when scheduled
    std::string title;
    std::string body;
    std::string group;
    DateTime deliveryTime;  // any kind; the platform keeps the instant
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

}  // namespace platform
