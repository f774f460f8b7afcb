// The composition root: the one file that names the concrete back ends and
// decides which of them a run talks to. Everything else reaches them through
// CurrentServices() (platform/sdk/Services.h); another platform's build (the
// browser's) fills the same Services set from a root of its own.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/sdk/Services.h"

struct Options;
namespace platform {
class LocalAdNetwork;
class LocalGameServices;
class LocalNotificationStore;
class LocalReviewService;
class DurableAnalytics;
}  // namespace platform

// What the back ends need to know of the run beyond its options.
struct BackendRun {
    std::filesystem::path dataDir;  // the run's data folder (the preferences' one)
    bool headless = false;          // nobody at the screen: ads close themselves, no sign-in prompt
};

// Owns the back ends of a run. Installed once at start; the destructor puts
// the defaults back before the back ends go, at exit.
class Backends {
public:
    Backends();
    ~Backends();
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;

    const platform::Services& services() const { return services_; }
    void Install() const;

    // The end of a run waits for the game services' outstanding answers: a
    // paced service is moved on a second by hand, a free-running one waited
    // for a millisecond.
    void WaitForGameServices();

private:
    friend std::unique_ptr<Backends> MakeLocalBackends(const Options&, const BackendRun&);
    void AdvanceGameServicesClock();

    platform::Services services_;
    std::unique_ptr<platform::LocalAdNetwork> ads_;
    std::unique_ptr<platform::DurableAnalytics> analytics_;
    std::unique_ptr<platform::LocalGameServices> gameServices_;
    std::unique_ptr<platform::LocalNotificationStore> notifications_;
    std::unique_ptr<platform::LocalReviewService> review_;
    bool pacedHook_ = false;
};

// The desktop's back ends: the local ad network, the HTTP configuration,
// push and analytics services, the local game services, the notification
// store in the data folder and the store-less review service.
std::unique_ptr<Backends> MakeLocalBackends(const Options& options, const BackendRun& run);
