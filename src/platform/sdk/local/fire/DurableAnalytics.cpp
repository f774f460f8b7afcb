#include "platform/sdk/local/fire/DurableAnalytics.h"

#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/net/HttpClient.h"
#include "platform/system/DataFile.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace platform {

using json = nlohmann::json;

namespace {
std::string MakeSession() {
    std::random_device device;  // not the game's generator: analytics must not change a match
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) id += kHex[device() % 16];
    return id;
}

std::int64_t NowUnixMs() {
    return (DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks) / (DateTime::kTicksPerSecond / 1000);
}

json ParameterJson(const AnalyticsParameter& p) {
    json j{{"name", p.name}};
    if (auto* s = std::get_if<std::string>(&p.value)) {
        j["type"] = "string";
        j["value"] = *s;
    } else if (auto* i = std::get_if<std::int64_t>(&p.value)) {
        j["type"] = "int";
        j["value"] = *i;
    } else {
        j["type"] = "double";
        j["value"] = std::get<double>(p.value);
    }
    return j;
}
}  // namespace

DurableAnalytics::DurableAnalytics(std::string collectorUrl, std::filesystem::path dataDir,
                                   HttpClient& client)
    : DurableAnalytics(std::move(collectorUrl), std::move(dataDir), client, Limits{}) {}

DurableAnalytics::DurableAnalytics(std::string collectorUrl, std::filesystem::path dataDir,
                                   HttpClient& client, Limits limits, std::string serverToken)
    : url_(std::move(collectorUrl)),
      file_(dataDir.empty() ? std::filesystem::path{} : dataDir / kQueueFile),
      client_(client),
      limits_(limits),
      serverToken_(std::move(serverToken)),
      session_(MakeSession()) {
    if (!file_.empty()) {
        // What an earlier run queued and did not deliver. A line cut short by a
        // kill mid-write is dropped, and the file rewritten so that the next
        // append starts on a line of its own.
        const auto text = DataFile::Read(file_);
        bool whole = true;
        if (text) {
            std::istringstream in(*text);
            std::string line;
            while (std::getline(in, line)) {
                if (json::parse(line, nullptr, false).is_object())
                    queue_.push_back({nextSeq_++, line});
                else
                    whole = false;
            }
            if (!text->empty() && text->back() != '\n') whole = false;
        }
        std::lock_guard lock(mutex_);
        if (!whole) RewriteFile();
        if (!out_) out_ = std::fopen(file_.c_str(), "ab");
        if (!out_) Log::Error("Analytics: cannot open {}; events are kept in memory only", file_.string());
        if (!queue_.empty()) Log::Info("Analytics: {} events queued by an earlier run", queue_.size());
    }
    retryDelay_ = limits_.firstRetry;
    thread_ = std::thread([this] { Run(); });
}

DurableAnalytics::~DurableAnalytics() {
    if (!url_.empty()) Flush(std::chrono::seconds(2));
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (out_) std::fclose(out_);
}

void DurableAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void DurableAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    json params = json::array();
    for (const auto& p : parameters) params.push_back(ParameterJson(p));
    json line{{"type", "event"}, {"name", name}, {"params", std::move(params)}};
    Append(line.dump());
}

void DurableAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    json line{{"type", "user_property"}, {"name", name}, {"value", value}};
    Append(line.dump());
}

void DurableAnalytics::Append(std::string body) {
    std::unique_lock lock(mutex_);
    if (!enabled_) return;
    // id, session and time lead the line; the body's members follow.
    std::string text =
        json{{"id", session_ + "-" + std::to_string(nextId_++)}, {"session", session_}, {"time", NowUnixMs()}}
            .dump();
    text.pop_back();
    text += "," + body.substr(1);
    queue_.push_back({nextSeq_++, text});
    if (queue_.size() > limits_.maxQueued) {
        // Drop a tenth at once, so a long offline spell rewrites the file
        // rarely rather than on every event.
        const std::size_t excess = queue_.size() - limits_.maxQueued + limits_.maxQueued / 10;
        const std::size_t drop = std::min(excess, queue_.size());
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(drop));
        dropped_ += drop;
        Log::Warning("Analytics: queue full, dropped the {} oldest events ({} so far)", drop, dropped_);
        RewriteFile();
    } else if (out_) {
        text += '\n';
        // Straight to the file: once fflush returns the line is the kernel's,
        // and a killed process cannot lose it.
        if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0)
            Log::Error("Analytics: cannot append to {}", file_.string());
    }
    lock.unlock();
    changed_.notify_all();
}

void DurableAnalytics::RewriteFile() {
    if (file_.empty()) return;
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    std::string text;
    for (const auto& line : queue_) text += line.text + '\n';
    DataFile::WriteReplacing(file_, text);
    out_ = std::fopen(file_.c_str(), "ab");
}

bool DurableAnalytics::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (url_.empty()) return queue_.empty();
    ++flushes_;
    flushAttemptFailed_ = false;
    const std::uint64_t failuresBefore = failures_;
    changed_.notify_all();
    changed_.wait_for(lock, timeout, [&] { return queue_.empty() || failures_ != failuresBefore; });
    --flushes_;
    return queue_.empty();
}

std::size_t DurableAnalytics::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t DurableAnalytics::DroppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void DurableAnalytics::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto ready = [&] {
            return stopping_ || (!url_.empty() && !queue_.empty() &&
                                 ((flushes_ > 0 && !flushAttemptFailed_) ||
                                  std::chrono::steady_clock::now() >= nextAttempt_));
        };
        if (!ready()) {
            if (!url_.empty() && !queue_.empty())
                changed_.wait_until(lock, nextAttempt_);
            else
                changed_.wait(lock);
            continue;
        }
        if (stopping_) return;
        const bool delivered = UploadBatch(lock);
        if (delivered) {
            retryDelay_ = limits_.firstRetry;
            nextAttempt_ = {};
        } else {
            if (flushes_ > 0) flushAttemptFailed_ = true;
            if (failures_++ == 0 || retryDelay_ == limits_.longestRetry)
                Log::Warning("Analytics: upload to {} failed; {} events wait, next try in {} ms", url_,
                             queue_.size(), retryDelay_.count());
            nextAttempt_ = std::chrono::steady_clock::now() + retryDelay_;
            retryDelay_ = std::min(retryDelay_ * 2, limits_.longestRetry);
        }
        changed_.notify_all();
    }
}

bool DurableAnalytics::UploadBatch(std::unique_lock<std::mutex>& lock) {
    std::string body;
    std::uint64_t lastSeq = 0;
    std::size_t count = 0;
    for (const auto& line : queue_) {
        if (count == limits_.batchSize) break;
        body += line.text + '\n';
        lastSeq = line.seq;
        ++count;
    }
    lock.unlock();
    auto answer = std::make_shared<std::promise<bool>>();
    auto future = answer->get_future();
    HttpRequest request;
    request.method = "POST";
    request.url = url_;
    request.body = std::move(body);
    request.contentType = "application/x-ndjson";
    request.bearerToken = serverToken_;
    request.timeout = std::chrono::seconds(10);
    client_.Send(std::move(request), [answer](HttpResponse r) { answer->set_value(r.Succeeded()); });
    const bool delivered =
        future.wait_for(std::chrono::seconds(12)) == std::future_status::ready && future.get();
    lock.lock();
    if (!delivered) return false;
    // Lines dropped for room meanwhile are gone already; newer ones stay.
    while (!queue_.empty() && queue_.front().seq <= lastSeq) queue_.pop_front();
    RewriteFile();
    return true;
}

}  // namespace platform
