// The push-message vocabulary shared with the configuration server.
#pragma once
#include <string_view>

namespace Halvorn::Fire::MessagingConsts {
inline constexpr std::string_view CONFIG_STATE = "CONFIG_STATE";  // data key of a push message
namespace ConfigState {
inline constexpr std::string_view STALE = "STALE";  // "refetch the configuration"
}
namespace Topics {
inline constexpr std::string_view RemoteConfigPush = "PUSH_RC";
}
}  // namespace Halvorn::Fire::MessagingConsts
