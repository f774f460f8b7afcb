#include "platform/sdk/NotificationPlatform.h"

#include "platform/sdk/LocalNotificationStore.h"

namespace {
NotificationPlatform* current = nullptr;
}

NotificationPlatform& NotificationPlatform::Current() {
    static LocalNotificationStore builtIn;
    return current ? *current : builtIn;
}

void NotificationPlatform::SetCurrent(NotificationPlatform* platform) { current = platform; }
