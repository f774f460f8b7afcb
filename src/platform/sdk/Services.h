// The one door to the SDK back ends. Game and framework code reach every
// back end as CurrentServices().<member>; which back ends a run gets is
// decided in one place (the composition root, src/app/Backends.cpp), and a
// test installs its fakes through the same door.
//
// Every member of the current set is non-null: until a back end is installed
// its member is a do-nothing default (no ads, no configuration values, events
// dropped, no push messages, no game services, no notifications, no review
// flow), so a half-built run or a test that installs only what it looks at is
// safe. The HTTP client is the one exception to "do nothing": it is a class
// of its own per platform rather than an interface, so its default is a
// client of the process, made with the defaults.
//
// Back ends are installed once at start and cleared at exit, never swapped
// while the game runs. SDK worker threads read the set while the main thread
// may install: a set, once installed, is never changed or freed, so a
// reference to it stays valid for the process (the back ends it points to
// live as long as their owner keeps them, as before).
#pragma once

namespace platform {

class AdMediation;
class AnalyticsService;
class GameServicesPlatform;
class HttpClient;
class NotificationPlatform;
class PushMessaging;
class RemoteConfig;
class ReviewService;

struct Services {
    AdMediation* ads = nullptr;
    RemoteConfig* config = nullptr;
    AnalyticsService* analytics = nullptr;
    PushMessaging* push = nullptr;
    GameServicesPlatform* gameServices = nullptr;
    NotificationPlatform* notifications = nullptr;
    ReviewService* review = nullptr;
    HttpClient* http = nullptr;

    bool operator==(const Services&) const = default;
};

// Any thread. Never null members.
const Services& CurrentServices();

// The composition root and tests only. Members left null get their default;
// InstallServices({}) returns to the defaults. The caller keeps the back ends
// alive while they are installed.
void InstallServices(const Services& services);

// The do-nothing set, as CurrentServices() is before any install.
const Services& DefaultServices();

}  // namespace platform
