// The remote-configuration service as the game reads it: one value per key,
// with where it came from and its string, boolean and 64-bit readings.
//
// Only reading lives here so far. The local back end that fetches a
// configuration (from a URL or a file), activates it and keeps in-app
// defaults derives from this class and adds its own calls; until it is
// installed, Current() answers "no value" for every key, which leaves every
// settings asset on its built-in values.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

    virtual ~RemoteConfig() = default;

    // Never fails: an unknown key reads as a StaticValue with empty readings.
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    // The service the game reads through. Starts as the built-in "no value"
    // back end; SetCurrent(nullptr) goes back to it. The caller keeps the
    // service alive while it is current.
    static RemoteConfig& Current();
    static void SetCurrent(RemoteConfig* service);

protected:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = default;
    RemoteConfig& operator=(const RemoteConfig&) = default;
};
