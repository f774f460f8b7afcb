#include "platform/sdk/RemoteConfig.h"

#include <atomic>

namespace {
// Before any configuration exists every key is "no value": settings keep
// what they were built with, which is the offline game.
class NoValueRemoteConfig final : public RemoteConfig {
public:
    ConfigValue GetValue(std::string_view) const override { return {}; }
};

NoValueRemoteConfig noValueService;

// Atomic so that installing a back end at start-up is safe even when an SDK
// worker thread already reads through the current one.
std::atomic<RemoteConfig*> currentService{&noValueService};
}  // namespace

void RemoteConfig::FetchAsync(std::chrono::seconds, std::function<void()> done) {
    if (done) done();
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    if (done) done(false);
}

RemoteConfig::ConfigInfo RemoteConfig::Info() const { return {}; }

RemoteConfig& RemoteConfig::Current() { return *currentService.load(std::memory_order_acquire); }

void RemoteConfig::SetCurrent(RemoteConfig* service) {
    currentService.store(service ? service : &noValueService, std::memory_order_release);
}
