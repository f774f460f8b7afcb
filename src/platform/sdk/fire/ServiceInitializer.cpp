#include "platform/sdk/fire/ServiceInitializer.h"

#include <atomic>
#include <thread>

namespace {
std::atomic<int> availability{ServiceInitializer::kAvailable};
const ServiceApp defaultApp;
}  // namespace

void ServiceInitializer::CheckAndFixDependenciesAsync(std::function<void(int status)> done) {
    const int status = availability.load();
    // Detached: the answer is immediate, and what the callback does is only a
    // hand-over to the main-thread queue.
    std::thread([done = std::move(done), status] {
        if (done) done(status);
    }).detach();
}

const ServiceApp* ServiceInitializer::DefaultInstance() { return &defaultApp; }

void ServiceInitializer::SetAvailabilityForTests(int status) { availability.store(status); }
