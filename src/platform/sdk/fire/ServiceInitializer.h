// The mobile services' initialiser: the dependency check that tells whether
// the services can run, and the default app handle the check makes.
//
// The local services need nothing beyond the game itself, so the check
// answers "available" (0) — on a worker thread, as the SDK's does, so
// callers keep their hand-over to the main thread honest. Tests may make it
// answer otherwise.
#pragma once
#include <functional>

namespace platform {

struct ServiceApp {
    const char* name = "[DEFAULT]";
};

class ServiceInitializer {
public:
    static constexpr int kAvailable = 0;

    // `done` gets the availability status, on a worker thread, before this
    // returns.
    static void CheckAndFixDependenciesAsync(std::function<void(int status)> done);
    static const ServiceApp* DefaultInstance();

    static void SetAvailabilityForTests(int status);  // kAvailable restores
};

}  // namespace platform
