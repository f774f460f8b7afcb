// The analytics back end: every event and user property is appended to a
// queue file in the data folder first, and uploaded from there.
//
// Append before upload: LogEvent returns once the line is written to the
// queue file (no buffering in the process), so killing the process right
// after loses nothing; it is uploaded by this run or the next one that
// reaches the collector. The queue is bounded: past maxQueued the oldest
// lines are dropped, counted and logged.
//
// Upload: batches of up to batchSize lines are POSTed to the collector URL as
// JSON lines ("application/x-ndjson"); a 2xx answer removes them from the
// queue, anything else keeps them and retries with a doubling delay (1 s up
// to 60 s). An empty collector URL only queues. Delivery is at least once:
// every line carries an id unique to the install's session, for the
// collector to drop a batch it already has.
//
// One line:
//   {"id":"<session>-<n>","session":"<session>","time":<Unix ms>,"type":"event",
//    "name":"Game_TimeOut","params":[{"name":"place","type":"int","value":1}]}
//   {"id":...,"type":"user_property","name":"custom_first_open_time","value":"1766"}
// Parameter types are "string", "int" (64-bit) and "double".
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdk/fire/AnalyticsService.h"

namespace platform {

class HttpClient;

class DurableAnalytics final : public AnalyticsService {
public:
    static constexpr std::string_view kQueueFile = "analytics_queue.jsonl";

    struct Limits {
        std::size_t maxQueued = 10000;
        std::size_t batchSize = 200;
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
    };

    // dataDir empty: the queue lives in memory only.
    DurableAnalytics(std::string collectorUrl, std::filesystem::path dataDir, HttpClient& client);
    // serverToken: sent with each upload as a bearer token; empty: none.
    DurableAnalytics(std::string collectorUrl, std::filesystem::path dataDir, HttpClient& client,
                     Limits limits, std::string serverToken = {});
    // Gives a last upload up to two seconds, then stops; what is left stays queued.
    ~DurableAnalytics() override;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    // Uploads now, ignoring the retry delay, until the queue is empty, an
    // upload fails or `timeout` passes. True when the queue is empty.
    bool Flush(std::chrono::milliseconds timeout);

    std::size_t QueuedCount() const;
    std::size_t DroppedCount() const;

private:
    struct Line {
        std::uint64_t seq;
        std::string text;
    };
    void Append(std::string text);
    void RewriteFile();  // with mutex_ held
    void Run();
    bool UploadBatch(std::unique_lock<std::mutex>& lock);

    const std::string url_;
    const std::filesystem::path file_;  // empty: memory only
    HttpClient& client_;
    const Limits limits_;
    const std::string serverToken_;
    const std::string session_;

    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable changed_;
    std::deque<Line> queue_;
    std::FILE* out_ = nullptr;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t nextId_ = 1;
    std::size_t dropped_ = 0;
    bool enabled_ = false;
    bool stopping_ = false;
    int flushes_ = 0;                  // Flush calls waiting: upload at once...
    bool flushAttemptFailed_ = false;  // ...once: a failure goes back to the retry delay
    std::uint64_t failures_ = 0;       // uploads that failed, so a Flush can stop waiting
    std::chrono::milliseconds retryDelay_{0};
    std::chrono::steady_clock::time_point nextAttempt_{};
    std::thread thread_;
};

}  // namespace platform
