// The notification channels the framework's shortcut can post to. The numbers
// are the ones older builds stored; 1 was never used.
#pragma once
#include <cstdint>
#include <string_view>

namespace Halvorn::Core::Utilities {

enum class Channel : std::int32_t { Game = 0, Reminder = 2, News = 3 };

// The channel id registered with the notifications kit ("game_channel0"...).
std::string_view ChannelId(Channel channel);

}  // namespace Halvorn::Core::Utilities
