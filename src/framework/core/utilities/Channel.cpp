#include "framework/core/utilities/Channel.h"

#include "framework/core/notifications/NotificationManagerTemplate.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

std::string_view ChannelId(Channel channel) {
    using Notifications::NotificationManagerTemplate;
    switch (channel) {
        case Channel::Reminder:
            return NotificationManagerTemplate::ReminderChannelId;
        case Channel::News:
            return NotificationManagerTemplate::NewsChannelId;
        case Channel::Game:
            break;
    }
    return NotificationManagerTemplate::ChannelId;
}

}  // namespace Halvorn::Core::Utilities
