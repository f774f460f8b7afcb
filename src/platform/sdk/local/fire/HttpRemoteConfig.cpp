/*
 * Keeps two configurations side by side, the one last fetched and the one in use, each mirrored in
 * its own file. FetchAsync hands the request to the HTTP client, whose callback goes through
 * OnFetched to parse, number and store the answer; ActivateAsync then copies it over the active
 * one, which is what GetValue reads. A fetch alone therefore changes no value a caller sees. One
 * mutex guards the configurations, the status and the fetch time. The callbacks passed in run
 * after it is released, so they may call back into this object.
 */
#include "platform/sdk/local/fire/HttpRemoteConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "platform/system/BoundedJson.h"
#include "platform/system/DataFile.h"
#include "platform/system/Log.h"

namespace platform {

using json = nlohmann::json;

namespace {
constexpr long kTooManyRequests = 429;
}

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::filesystem::path dataDir, HttpClient& client)
    : url_(std::move(url)), dataDir_(std::move(dataDir)), client_(client) {
    // A missing or unusable file leaves the default configuration, with id 0 and no values, so
    // lookups find nothing until an activation.
    if (auto active = Load(kActiveFile)) active_ = std::move(*active);
    if (auto fetched = Load(kFetchedFile)) fetched_ = std::move(*fetched);
}

std::optional<std::map<std::string, std::string>> HttpRemoteConfig::ParseDocument(std::string_view text) {
    const json doc = BoundedJson::Parse(text);
    if (!doc.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // {"a": "x", "b": {"c": 1}} becomes a = x and b = {"c":1}.
    for (const auto& [key, value] : doc.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

RemoteConfig::ConfigValue HttpRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = active_.values.find(std::string(key));
    if (it == active_.values.end()) return {};
    ConfigValue value;
    value.source = ValueSource::RemoteValue;
    value.stringValue = it->second;
    // The SDK's readings: "true"/"1" style booleans and a whole-number long.
    static constexpr std::string_view kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    // The match is exact and case-sensitive: "yes" sets the flag, "Yes" leaves it at its default.
    for (std::string_view t : kTrue)
        if (value.stringValue == t) value.booleanValue = true;
    try {
        std::size_t used = 0;
        const long long n = std::stoll(value.stringValue, &used);
        // stoll stops at the first character it cannot use, so the whole text must have been
        // consumed: "42" gives 42, while "42px" has used = 2 of 4 and keeps the default. Text
        // without a leading number, or with one out of range, throws and ends in the handler
        // below.
        if (used == value.stringValue.size()) value.longValue = n;
    } catch (...) {
        value.longValue = 0;
    }
    return value;
}

void HttpRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
    bool answered = true;  // without a request: the cached fetch, or no address
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        // Only a successful fetch of this run sets the time, so a configuration loaded from disk
        // never counts as fresh. With 60 seconds allowed, a fetch 59 seconds old is reused and one
        // 60 seconds old is not.
        const bool fresh = lastFetchThisRun_ && now - *lastFetchThisRun_ < cacheExpiration;
        if (fresh) {
            info_ = {LastFetchStatus::Success, FetchFailureReason::Invalid};
        } else if (url_.empty()) {
            info_ = {LastFetchStatus::Failure, FetchFailureReason::Error};
        } else {
            // Only the status changes here; the reason left by an earlier fetch stays until the
            // answer arrives.
            info_.lastFetchStatus = LastFetchStatus::Pending;
            answered = false;
        }
    }
    if (answered) {
        if (done) done();
        return;
    }
    client_.Get(url_, [this, done = std::move(done)](HttpResponse response) {
        OnFetched(response.status, response.body, response.error);
        if (done) done();
    });
}

void HttpRemoteConfig::OnFetched(long status, const std::string& body, const std::string& error) {
    std::optional<std::map<std::string, std::string>> values;
    // values stays empty for a transport error, a status outside 200 to 299 or a body that is no
    // object, so the one check below handles all three. Parsing comes before the lock, so readers
    // do not wait for it.
    if (error.empty() && status >= 200 && status < 300) values = ParseDocument(body);
    std::lock_guard lock(mutex_);
    if (!values) {
        const bool throttled = error.empty() && status == kTooManyRequests;
        info_ = {LastFetchStatus::Failure,
                 throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error};
        Log::Warning("Remote config: fetch from {} failed ({})", url_,
                     !error.empty()                  ? error
                     : status >= 200 && status < 300 ? "not a JSON object"
                                                     : "HTTP " + std::to_string(status));
        return;
    }
    // The new id must exceed the active one or ActivateAsync would ignore it. Taking the larger of
    // the two covers a lost fetched file: fetched 0 and active 7 give 8, where counting from
    // fetched alone would give 1.
    fetched_.fetchId = std::max(fetched_.fetchId, active_.fetchId) + 1;
    fetched_.values = std::move(*values);
    Store(kFetchedFile, fetched_);
    info_ = {LastFetchStatus::Success, FetchFailureReason::Invalid};
    lastFetchThisRun_ = std::chrono::steady_clock::now();
}

void HttpRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        // After an activation both ids are equal, so a second call without a new fetch in between
        // answers false.
        if (fetched_.fetchId > active_.fetchId) {
            active_ = fetched_;
            Store(kActiveFile, active_);
            activated = true;
        }
    }
    if (done) done(activated);
}

RemoteConfig::ConfigInfo HttpRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

std::optional<HttpRemoteConfig::Configuration> HttpRemoteConfig::Load(std::string_view fileName) const {
    if (dataDir_.empty()) return std::nullopt;
    const auto text = DataFile::Read(dataDir_ / fileName);
    if (!text) return std::nullopt;
    const json doc = BoundedJson::Parse(*text);
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) return std::nullopt;
    // Dumping and parsing again applies ParseDocument's rule for non-string values to the nested
    // object. Store writes strings only, so its own files come back unchanged.
    auto values = ParseDocument(doc["values"].dump());
    if (!values) return std::nullopt;
    Configuration config;
    if (doc.contains("fetchId") && doc["fetchId"].is_number_integer()) {
        // The next fetch counts on from the stored id; one that cannot be
        // counted on from (2^63-1, or past it) starts again from the default.
        const auto id = doc["fetchId"];
        // An unsigned id is compared as unsigned first, since reading one past the signed range as
        // int64 would wrap. 9223372036854775807 reaches the limit and leaves the id at 0; 41 is
        // kept, and the next fetch becomes at least 42.
        if (id.is_number_unsigned() ? id.get<std::uint64_t>() >= std::numeric_limits<std::int64_t>::max()
                                    : id.get<std::int64_t>() == std::numeric_limits<std::int64_t>::max())
            Log::Warning("Remote config: {} holds fetchId {}, out of range; counting from 0", fileName,
                         id.dump());
        else
            config.fetchId = id.get<std::int64_t>();
    }
    config.values = std::move(*values);
    return config;
}

void HttpRemoteConfig::Store(std::string_view fileName, const Configuration& config) const {
    if (dataDir_.empty()) return;
    json doc;
    doc["fetchId"] = config.fetchId;
    doc["values"] = config.values;
    DataFile::WriteReplacing(dataDir_ / fileName, doc.dump(2) + "\n");
}

}  // namespace platform
