// Small framework shortcuts: a one-call local notification, a clear-all of the
// preferences for debug menus, and the developer log.
//
// The developer log is for the team's builds only. Call it through
// HALVORN_DEV_DEBUG_LOG(...): in a release build the call is compiled out, so
// its arguments (often string building) are not even evaluated. The
// functions themselves are empty there too.
#pragma once
#include <string>
#include <string_view>

#include "framework/core/utilities/Channel.h"
#include "framework/core/utilities/TimeSpan.h"
#include "platform/render/Color.h"

namespace Halvorn::Core::Utilities {

class Utility {
public:
    // Posts a notification delay from now on the channel. The first call makes
    // the persistent "NotificationControllerObject" with the notifications
    // manager and the notification controller; the scheduling itself runs on
    // the main-thread queue.
    static void SendNotification(std::string title, std::string body, TimeSpan delay, Channel channel);

    // Deletes every entry of the preference store.
    static void ClearAllPlayerPrefs();

    static void DevDebugLog(std::string_view message);
    static void DevDebugLog(const platform::Color& c, std::string_view message);
    static void DevDebugLog(const platform::Color& color, std::string_view colorMessage,
                            std::string_view message);
    static void DevDebugLog(const platform::Color& c1, std::string_view message1, const platform::Color& c2,
                            std::string_view message2);

    // Wraps str in a colour tag in the team's builds; unchanged in release.
    static std::string StringColorFormat(const platform::Color& color, std::string_view str);
};

}  // namespace Halvorn::Core::Utilities

#if defined(GOBBLE_DEVELOPMENT_BUILD)
#define HALVORN_DEV_DEBUG_LOG(...) ::Halvorn::Core::Utilities::Utility::DevDebugLog(__VA_ARGS__)
#else
// Still type-checked, so a release build catches a broken log call, but never run.
#define HALVORN_DEV_DEBUG_LOG(...)                                                \
    do {                                                                          \
        if (false) ::Halvorn::Core::Utilities::Utility::DevDebugLog(__VA_ARGS__); \
    } while (false)
#endif
