#include "framework/core/utilities/Utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/core/notifications/NotificationManagerTemplate.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/LocalNotificationsManager.h"
#include "platform/system/Application.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::Utilities {

namespace {
using Notifications::NotificationManagerTemplate;

Ref<GameObject> notificationControllerObject;
Ref<NotificationManagerTemplate> notificationController;

NotificationManagerTemplate* Controller() {
    if (!notificationController) {
        GameObject* go = GameObject::Create("NotificationControllerObject");
        GameObject::DontDestroyOnLoad(go);
        go->AddComponent<LocalNotificationsManager>();
        notificationControllerObject = go;
        notificationController = go->AddComponent<NotificationManagerTemplate>();
    }
    return notificationController.get();
}

int Channel255(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void Utility::SendNotification(std::string title, std::string body, TimeSpan delay, Channel channel) {
    Ref<NotificationManagerTemplate> controller = Controller();
    // The delay counts from now, not from the frame the queue gets to it.
    const DateTime when = DateTime::Now().AddTicks(delay.count());
    MainThreadQueue::Enqueue([controller, title = std::move(title), body = std::move(body), when, channel] {
        NotificationManagerTemplate* c = controller.get();
        if (!c) return;
        c->SendNotification(title, body, when, std::nullopt, false, ChannelId(channel), c->smallIconName,
                            c->largeIconName);
    });
}

void Utility::ClearAllPlayerPrefs() { PlayerPrefs::DeleteAll(); }

std::string Utility::StringColorFormat(const Color& color, std::string_view str) {
    if constexpr (!Application::isDevelopmentBuild) return std::string(str);
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel255(color.r), Channel255(color.g),
                       Channel255(color.b), str);
}

void Utility::DevDebugLog([[maybe_unused]] std::string_view message) {
    if constexpr (Application::isDevelopmentBuild) Log::Info(message);
}

void Utility::DevDebugLog([[maybe_unused]] const Color& c, [[maybe_unused]] std::string_view message) {
    if constexpr (Application::isDevelopmentBuild) Log::Info(StringColorFormat(c, message));
}

void Utility::DevDebugLog([[maybe_unused]] const Color& color, [[maybe_unused]] std::string_view colorMessage,
                          [[maybe_unused]] std::string_view message) {
    if constexpr (Application::isDevelopmentBuild)
        Log::Info(StringColorFormat(color, colorMessage) + " " + std::string(message));
}

void Utility::DevDebugLog([[maybe_unused]] const Color& c1, [[maybe_unused]] std::string_view message1,
                          [[maybe_unused]] const Color& c2, [[maybe_unused]] std::string_view message2) {
    if constexpr (Application::isDevelopmentBuild)
        Log::Info(StringColorFormat(c1, message1) + " " + StringColorFormat(c2, message2));
}

}  // namespace Halvorn::Core::Utilities
