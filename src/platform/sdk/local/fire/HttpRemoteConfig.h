// The remote-configuration back end: fetches one JSON document over HTTP and
// serves its values by key.
//
// The document is a JSON object from remote key to value. A string value is
// taken as it stands (a settings asset's value is itself JSON text); any other
// JSON value is taken as its JSON text, so a hand-written document may hold
// objects directly. Values read with source RemoteValue once activated.
//
// Fetched and active configurations are kept in the data folder (when one is
// given), so what was fetched and not yet activated survives a restart and
// the last active configuration is readable from the start of the next run.
// Every successful fetch makes a new configuration; activating it answers
// true even when its values equal the active ones, so each run's settings
// assets take the server's values again.
//
// An empty URL fails every fetch as a network error. HTTP 429 fails as
// Throttled, every other failure (network, status, malformed document, one
// nested deeper than BoundedJson allows) as Error. Status is Pending while a fetch runs.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/RemoteConfig.h"

namespace platform {

class HttpClient;

class HttpRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view kFetchedFile = "remote_config_fetched.json";
    static constexpr std::string_view kActiveFile = "remote_config_active.json";

    // dataDir empty: nothing is stored, everything lives for the run only.
    HttpRemoteConfig(std::string url, std::filesystem::path dataDir, HttpClient& client);

    ConfigValue GetValue(std::string_view key) const override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigInfo Info() const override;

    // Reads a document; empty when it is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseDocument(std::string_view text);

private:
    struct Configuration {
        std::int64_t fetchId = 0;  // 0: none
        std::map<std::string, std::string> values;
    };
    std::optional<Configuration> Load(std::string_view fileName) const;
    void Store(std::string_view fileName, const Configuration& config) const;
    void OnFetched(long status, const std::string& body, const std::string& error);

    const std::string url_;
    const std::filesystem::path dataDir_;
    HttpClient& client_;

    mutable std::mutex mutex_;  // guards everything below
    Configuration fetched_;
    Configuration active_;
    ConfigInfo info_;
    std::optional<std::chrono::steady_clock::time_point> lastFetchThisRun_;
};

}  // namespace platform
