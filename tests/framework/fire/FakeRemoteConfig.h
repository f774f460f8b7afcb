// A remote-configuration service for tests: values set by hand, the keys read
// kept in order, and keys that throw to stand for a failing back end. Fetches
// and activations answer at once with what the test set up.
// Installs itself as the current service for its lifetime.
#pragma once
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/RemoteConfig.h"
#include "support/InstallBackEnd.h"

class FakeRemoteConfig : public platform::RemoteConfig {
public:
    FakeRemoteConfig() { InstallBackEnd<platform::RemoteConfig>(&platform::Services::config, this); }
    ~FakeRemoteConfig() override {
        InstallBackEnd<platform::RemoteConfig>(&platform::Services::config, nullptr);
    }

    void Set(const std::string& key, std::string text, ValueSource source = ValueSource::RemoteValue) {
        ConfigValue& value = values[key];
        value.source = source;
        value.stringValue = std::move(text);
    }

    ConfigValue GetValue(std::string_view key) const override {
        keysRead.emplace_back(key);
        if (throwingKeys.count(std::string(key))) throw std::runtime_error("back end failed");
        const auto it = values.find(std::string(key));
        return it == values.end() ? ConfigValue{} : it->second;
    }

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override {
        ++fetches;
        lastCacheExpiration = cacheExpiration;
        info = nextFetch;
        if (done) done();
    }
    void ActivateAsync(std::function<void(bool)> done) override {
        ++activations;
        if (done) done(activateAnswer);
    }
    ConfigInfo Info() const override { return info; }

    ConfigInfo nextFetch{LastFetchStatus::Success, FetchFailureReason::Invalid};
    ConfigInfo info;
    bool activateAnswer = true;
    int fetches = 0;
    std::chrono::seconds lastCacheExpiration{-1};
    int activations = 0;
    std::map<std::string, ConfigValue> values;
    std::set<std::string> throwingKeys;
    mutable std::vector<std::string> keysRead;
};
