// Shows a delivered notification on the desktop through the notification
// service's command-line client (notify-send), started with an argument
// vector and no shell. Without one the notification becomes a log line, so a
// headless run still shows what the player would have seen.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class DesktopNotifier {
public:
    static constexpr std::string_view kProgram = "notify-send";

    // True when the desktop took it; false after logging it instead.
    static bool Show(const std::string& title, const std::string& body);

    // Tests see what would be shown; an empty handler restores the real one.
    using Handler = std::function<bool(const std::string& title, const std::string& body)>;
    static void SetHandler(Handler handler);
};

}  // namespace platform
