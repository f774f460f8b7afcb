/*
 * Without a back end's override, both calls answer on the caller's thread before returning, with
 * nothing activated.
 */
#include "platform/sdk/RemoteConfig.h"

namespace platform {

void RemoteConfig::FetchAsync(std::chrono::seconds, std::function<void()> done) {
    if (done) done();
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    if (done) done(false);
}

RemoteConfig::ConfigInfo RemoteConfig::Info() const { return {}; }

}  // namespace platform
