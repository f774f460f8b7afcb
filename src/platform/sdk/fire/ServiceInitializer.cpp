#include "platform/sdk/fire/ServiceInitializer.h"

#include <atomic>
#include <thread>

namespace platform {

namespace {
std::atomic<int> availability{ServiceInitializer::kAvailable};
const ServiceApp defaultApp;
}  // namespace

void ServiceInitializer::CheckAndFixDependenciesAsync(std::function<void(int status)> done) {
    const int status = availability.load();
    // The caller waits for the worker: the answer is immediate anyway, and a
    // hand-over that lands on whichever frame the scheduler lets it would
    // start the services a frame early or late, and a seed would no longer
    // give the same run on a busy machine.
    std::thread([&done, status] {
        if (done) done(status);
    }).join();
}

const ServiceApp* ServiceInitializer::DefaultInstance() { return &defaultApp; }

void ServiceInitializer::SetAvailabilityForTests(int status) { availability.store(status); }

}  // namespace platform
