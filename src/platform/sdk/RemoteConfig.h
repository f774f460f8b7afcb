// The remote-configuration service as the game uses it: one value per key,
// with where it came from and its string, boolean and 64-bit readings, and
// the fetch / activate pair that brings a new configuration in.
//
// The back end of a run is CurrentServices().config (platform/sdk/Services.h).
// Until one is installed every key is "no value" and every fetch fails as a
// network error, which leaves every settings asset on its built-in values.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class RemoteConfig {
public:
    // Where a value came from. The numbers are the SDK's and are kept so that
    // logs and stored diagnostics read the same on every back end.
    enum class ValueSource : std::int32_t {
        StaticValue = 0,   // no value under the key: the readings are the empty ones
        RemoteValue = 1,   // fetched and activated
        DefaultValue = 2,  // an in-app default registered with the service
    };

    struct ConfigValue {
        ValueSource source = ValueSource::StaticValue;
        std::string stringValue;
        bool booleanValue = false;
        std::int64_t longValue = 0;
    };

    // The numbers are the SDK's.
    enum class LastFetchStatus : std::int32_t { Success = 0, Failure = 1, Pending = 2 };
    enum class FetchFailureReason : std::int32_t { Invalid = 0, Throttled = 1, Error = 2 };
    struct ConfigInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Error;
    };

    virtual ~RemoteConfig() = default;

    // Never fails: an unknown key reads as a StaticValue with empty readings.
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    // Fetches a configuration unless the last one fetched in this run is
    // younger than cacheExpiration. `done` is called once, on any thread,
    // when Info() tells the outcome.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done);
    // Makes the last fetched configuration the active one. `done` (any thread)
    // gets true when a configuration not active before was activated.
    virtual void ActivateAsync(std::function<void(bool)> done);
    // The outcome of the last fetch (Pending while one runs).
    virtual ConfigInfo Info() const;

protected:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = default;
    RemoteConfig& operator=(const RemoteConfig&) = default;
};

}  // namespace platform
