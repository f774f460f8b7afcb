// A notification the platform holds, waiting for its delivery time.
// `reschedule` asks the platform to post it again if the system drops it
// (a reboot on phones); the desktop back end keeps it with the entry.
#pragma once
#include "platform/sdk/LocalNotification.h"

namespace platform {

struct PendingNotification {
    LocalNotification notification;
    bool reschedule = false;
};

}  // namespace platform
