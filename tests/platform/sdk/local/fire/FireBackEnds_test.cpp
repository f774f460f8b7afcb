/*
 * Tests the HTTP-backed remote config, analytics queue and push messaging against a loopback HTTP
 * server, with a temporary folder holding what they store. Completions arrive through callbacks,
 * so the tests turn them into blocking calls with promises before checking results. The server's
 * handlers run off the test thread, and the state they share with a test sits behind a mutex or in
 * an atomic. A restart is played by building a second object on the same folder, often with an
 * empty address so that whatever it knows must have come from disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/sdk/local/fire/DurableAnalytics.h"
#include "platform/sdk/local/fire/HttpPushMessaging.h"
#include "platform/sdk/local/fire/HttpRemoteConfig.h"
#include "platform/system/DataFile.h"
#include "support/LoopbackServer.h"

using namespace platform;

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The process id keeps parallel test processes apart and the counter keeps folders within one
// process apart, so two of these never share stored state.
class TempDir {
public:
    TempDir()
        : path(fs::temp_directory_path() /
               ("gobble_fire_" + std::to_string(::getpid()) + "_" + std::to_string(counter++))) {
        // Process ids get reused, so a folder left by a killed run may carry the same name; it is
        // cleared before use.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;

private:
    static inline int counter = 0;
};

using Info = RemoteConfig::ConfigInfo;

// The default expiry of zero makes the fetch go out even right after another one. A wait over ten
// seconds marks the test failed but still returns the current info, since EXPECT does not stop the
// test.
Info FetchAndWait(RemoteConfig& config, std::chrono::seconds expiry = std::chrono::seconds(0)) {
    std::promise<void> done;
    config.FetchAsync(expiry, [&] { done.set_value(); });
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return config.Info();
}

// Returns what the service passed to the callback: true when a newly fetched document became the
// active one, false when there was nothing new to activate.
bool ActivateAndWait(RemoteConfig& config) {
    std::promise<bool> done;
    config.ActivateAsync([&](bool activated) { done.set_value(activated); });
    return done.get_future().get();
}

// The handler captures the fixture, so the mutex, status and document are declared before the
// server: members are destroyed in reverse order, and the server goes first. The config objects
// are locals of the tests and therefore end before the client and folder they use.
class HttpRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.http.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(document, "application/json");
        });
        server.Start();
    }
    // Changes the answer for later requests. Status and document change under one lock, so a
    // request never sees the new status with the old document.
    void Serve(int s, std::string doc) {
        std::lock_guard lock(mutex);
        status = s;
        document = std::move(doc);
    }
    std::mutex mutex;
    int status = 200;
    // Covers the value shapes the service must read: JSON text held inside a string, a boolean and
    // a number written as strings, and a real nested object.
    std::string document = R"({"GameSettings":"{\"GameTime\":60}","Flag":"true","Count":"42","Obj":{"a":1}})";
    LoopbackServer server;
    HttpClient client;
    TempDir dir;
};

// Fetching and activating are separate steps: after the fetch succeeds, GetValue still reports a
// static value, and only activation switches it to the remote one.
TEST_F(HttpRemoteConfigTest, FetchedValuesReadOnlyOnceActivated) {
    HttpRemoteConfig config(server.Url("/config.json"), dir.path, client);
    EXPECT_EQ(config.GetValue("GameSettings").source, RemoteConfig::ValueSource::StaticValue);
    EXPECT_EQ(FetchAndWait(config).lastFetchStatus, RemoteConfig::LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("GameSettings").source, RemoteConfig::ValueSource::StaticValue);
    EXPECT_TRUE(ActivateAndWait(config));
    EXPECT_FALSE(ActivateAndWait(config));  // nothing new the second time
    auto value = config.GetValue("GameSettings");
    EXPECT_EQ(value.source, RemoteConfig::ValueSource::RemoteValue);
    EXPECT_EQ(value.stringValue, R"({"GameTime":60})");
    EXPECT_TRUE(config.GetValue("Flag").booleanValue);
    EXPECT_EQ(config.GetValue("Count").longValue, 42);
    // A nested object reads back as compact JSON text, whereas GameSettings above, already a
    // string, comes back with its escapes resolved.
    EXPECT_EQ(config.GetValue("Obj").stringValue, R"({"a":1})");
}

// Starts from an active document with Count 42, then runs through failing answers. After each, the
// fetch must report its reason, activation must find nothing new, and Count must still be 42.
TEST_F(HttpRemoteConfigTest, FailuresKeepTheActiveValues) {
    HttpRemoteConfig config(server.Url("/config.json"), dir.path, client);
    FetchAndWait(config);
    ActivateAndWait(config);
    struct Case {
        int status;
        std::string doc;
        RemoteConfig::FetchFailureReason reason;
    };
    // Status 429 is the one case reported as Throttled. The two status 200 cases after the 500
    // fail on content instead: one is not JSON, the other is valid JSON but an array where an
    // object is needed.
    for (const Case& c : {Case{429, "{}", RemoteConfig::FetchFailureReason::Throttled},
                          Case{500, "{}", RemoteConfig::FetchFailureReason::Error},
                          Case{200, "{not json", RemoteConfig::FetchFailureReason::Error},
                          Case{200, "[1,2]", RemoteConfig::FetchFailureReason::Error},
                          // Deep enough to overflow the stack of whatever writes it out again.
                          Case{200, R"({"Obj":)" + std::string(300000, '[') + std::string(300000, ']') + "}",
                               RemoteConfig::FetchFailureReason::Error}}) {
        Serve(c.status, c.doc);
        const Info info = FetchAndWait(config);
        // Only the first 20 characters label a failure, because the nested case is over 600,000
        // characters long.
        const std::string what = std::to_string(c.status) + " " + c.doc.substr(0, 20);
        EXPECT_EQ(info.lastFetchStatus, RemoteConfig::LastFetchStatus::Failure) << what;
        EXPECT_EQ(info.lastFetchFailureReason, c.reason) << what;
        EXPECT_FALSE(ActivateAndWait(config));
        EXPECT_EQ(config.GetValue("Count").longValue, 42);
    }
}

// With an empty address the callback must still run, or FetchAndWait would time out; the outcome
// is an ordinary failure with reason Error.
TEST_F(HttpRemoteConfigTest, NoAddressFailsAsANetworkError) {
    HttpRemoteConfig config("", dir.path, client);
    const Info info = FetchAndWait(config);
    EXPECT_EQ(info.lastFetchStatus, RemoteConfig::LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, RemoteConfig::FetchFailureReason::Error);
}

// The second fetch falls well within the 900 seconds, so it reports Success from the earlier
// result and the server's count stays at 1.
TEST_F(HttpRemoteConfigTest, AFetchYoungerThanTheExpiryIsNotRepeated) {
    std::atomic<int> requests{0};
    server.http.Get("/counted.json", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_content("{}", "application/json");
    });
    HttpRemoteConfig config(server.Url("/counted.json"), dir.path, client);
    FetchAndWait(config, std::chrono::seconds(900));
    EXPECT_EQ(FetchAndWait(config, std::chrono::seconds(900)).lastFetchStatus,
              RemoteConfig::LastFetchStatus::Success);
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(HttpRemoteConfigTest, ARestartKeepsTheActiveAndActivatesWhatWasFetched) {
    {
        HttpRemoteConfig first(server.Url("/config.json"), dir.path, client);
        FetchAndWait(first);
        ActivateAndWait(first);
        // The folder now holds two states: Count 42 active and Count 7 fetched but waiting.
        Serve(200, R"({"Count":"7"})");
        FetchAndWait(first);  // fetched, not activated
    }
    // The empty address rules out a download, so both the 42 and the 7 that follow activation must
    // come from the folder.
    HttpRemoteConfig second("", dir.path, client);
    EXPECT_EQ(second.GetValue("Count").longValue, 42);
    EXPECT_TRUE(ActivateAndWait(second));
    EXPECT_EQ(second.GetValue("Count").longValue, 7);
    // The same document fetched again in a later run is activated again.
    HttpRemoteConfig third(server.Url("/config.json"), dir.path, client);
    FetchAndWait(third);
    EXPECT_TRUE(ActivateAndWait(third));
}

// A stored id the next fetch cannot count on from starts again, with a warning.
TEST_F(HttpRemoteConfigTest, AStoredFetchIdAtItsLimitCountsAgainFromZero) {
    // These are the largest signed and the largest unsigned 64-bit values. Adding one to the first
    // overflows a signed counter, and the second does not fit in one at all.
    for (const char* id : {"9223372036854775807", "18446744073709551615"}) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the config below opens it. Opening it also truncates what the previous
        // pass left.
        std::ofstream(dir.path / std::string(HttpRemoteConfig::kActiveFile))
            << R"({"fetchId": )" << id << R"(, "values": {"Count": "5"}})";
        HttpRemoteConfig config(server.Url("/config.json"), dir.path, client);
        EXPECT_EQ(config.GetValue("Count").longValue, 5) << id << ": the values are kept";
        EXPECT_EQ(FetchAndWait(config).lastFetchStatus, RemoteConfig::LastFetchStatus::Success);
        EXPECT_TRUE(ActivateAndWait(config)) << id;
        EXPECT_EQ(config.GetValue("Count").longValue, 42) << id;
    }
}

// The collector side of the analytics tests: the lines it received, in order.
class Collector {
public:
    explicit Collector(LoopbackServer& server) {
        server.http.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            if (refuse) {
                res.status = 503;
                return;
            }
            // A request body holds one JSON object per line, so a single post can add several
            // entries.
            std::istringstream in(req.body);
            for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
            res.status = 204;
        });
    }
    // Hands back a copy made under the lock, so a test can inspect it while the server may still
    // be adding lines.
    std::vector<json> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    // While set, posts get a 503 and none of their lines are recorded, so a later resend does not
    // show up here as a duplicate.
    void Refuse(bool r) {
        std::lock_guard lock(mutex);
        refuse = r;
    }

private:
    std::mutex mutex;
    std::vector<json> lines;
    bool refuse = false;
};

// Logs one event for each number from the first up to but not including the last, so the numbers
// received reveal both gaps and changes of order.
void LogNumbered(AnalyticsService& service, int from, int to) {
    for (int i = from; i < to; ++i) {
        const AnalyticsParameter p{"n", std::int64_t{i}};
        service.LogEvent("numbered", std::span(&p, 1));
    }
}

// The folder is created before the fork so both processes use the same path, and the server starts
// only after the child has died, so no server threads exist when the process is copied.
TEST(DurableAnalyticsTest, AKillRightAfterQueueingLosesNothing) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HttpClient client;
        DurableAnalytics analytics("", dir.path, client);
        analytics.SetAnalyticsCollectionEnabled(true);
        LogNumbered(analytics, 0, 50);
        // SIGKILL cannot be caught, so no destructor runs: the analytics object gets no chance to
        // write late, and the child's TempDir does not delete the folder the parent is about to
        // read.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure the child died by a signal; a normal exit would have proved nothing about a
    // sudden kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    LoopbackServer server;
    Collector collector(server);
    server.Start();
    HttpClient client;
    DurableAnalytics analytics(server.Url("/collect"), dir.path, client);
    ASSERT_TRUE(analytics.Flush(std::chrono::seconds(10)));
    const auto lines = collector.Lines();
    ASSERT_EQ(lines.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(lines[i]["name"], "numbered");
        EXPECT_EQ(lines[i]["params"][0]["value"], i);
        EXPECT_EQ(lines[i]["params"][0]["type"], "int");
    }
}

TEST(DurableAnalyticsTest, OfflineEventsWaitAndGoInOrderOnceTheCollectorAnswers) {
    LoopbackServer server;
    Collector collector(server);
    server.Start();
    collector.Refuse(true);
    TempDir dir;
    HttpClient client;
    DurableAnalytics::Limits limits;
    limits.firstRetry = std::chrono::milliseconds(20);
    // With 7 to a batch, the 21 entries do not fit in one post, so the order must hold across
    // batches too.
    limits.batchSize = 7;
    DurableAnalytics analytics(server.Url("/collect"), dir.path, client, limits);
    // Logged before collection is enabled, so it must not be queued: the 21 counted below are the
    // 20 numbered events and the user property.
    analytics.LogEvent("before_enabled", {});
    analytics.SetAnalyticsCollectionEnabled(true);
    LogNumbered(analytics, 0, 20);
    analytics.SetUserProperty("custom_first_open_time", "1766000000");
    // The collector still answers 503, so Flush reports false and the queue must stay whole.
    EXPECT_FALSE(analytics.Flush(std::chrono::seconds(5)));
    EXPECT_EQ(analytics.QueuedCount(), 21u);
    collector.Refuse(false);
    ASSERT_TRUE(analytics.Flush(std::chrono::seconds(10)));
    const auto lines = collector.Lines();
    ASSERT_EQ(lines.size(), 21u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lines[i]["params"][0]["value"], i);
    EXPECT_EQ(lines[20]["type"], "user_property");
    EXPECT_EQ(lines[20]["value"], "1766000000");
    EXPECT_NE(lines[0]["id"], lines[1]["id"]);
    // The queue file must exist and be empty. The fallback "?" makes a missing file fail the check
    // instead of passing as empty.
    EXPECT_EQ(DataFile::Read(dir.path / DurableAnalytics::kQueueFile).value_or("?"), "");
}

TEST(DurableAnalyticsTest, AFullQueueDropsTheOldestAndCountsThem) {
    TempDir dir;
    HttpClient client;
    DurableAnalytics::Limits limits;
    limits.maxQueued = 100;
    {
        DurableAnalytics analytics("", dir.path, client, limits);
        analytics.SetAnalyticsCollectionEnabled(true);
        LogNumbered(analytics, 0, 105);
        // At least 5 of the 105 must go, but the test leaves open how many are dropped at once;
        // kept and dropped must simply add up to 105.
        EXPECT_LE(analytics.QueuedCount(), 100u);
        EXPECT_EQ(analytics.QueuedCount() + analytics.DroppedCount(), 105u);
    }
    LoopbackServer server;
    Collector collector(server);
    server.Start();
    DurableAnalytics reopened(server.Url("/collect"), dir.path, client, limits);
    ASSERT_TRUE(reopened.Flush(std::chrono::seconds(10)));
    const auto lines = collector.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["params"][0]["value"], 104);  // the newest are the ones kept
    // The kept events must be one unbroken run ending at 104. With 100 kept, the first is 105 -
    // 100 = 5.
    EXPECT_EQ(lines.front()["params"][0]["value"], 105 - static_cast<int>(lines.size()));
}

TEST(DurableAnalyticsTest, ATornLastLineIsDroppedAndTheRestKept) {
    TempDir dir;
    // The second line stops in the middle of a key and has no newline, as a write cut short would
    // leave it.
    DataFile::WriteReplacing(dir.path / DurableAnalytics::kQueueFile,
                             "{\"id\":\"a-1\",\"type\":\"event\",\"name\":\"kept\"}\n{\"id\":\"a-2\",\"na");
    LoopbackServer server;
    Collector collector(server);
    server.Start();
    HttpClient client;
    DurableAnalytics analytics(server.Url("/collect"), dir.path, client);
    analytics.SetAnalyticsCollectionEnabled(true);
    // Appending straight onto the half line would join the two into unreadable text, so this event
    // arriving intact shows the torn tail was removed first.
    analytics.LogEvent("after", {});
    ASSERT_TRUE(analytics.Flush(std::chrono::seconds(10)));
    const auto lines = collector.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "kept");
    EXPECT_EQ(lines[1]["name"], "after");
}

TEST(HttpPushMessagingTest, TokenPerInstallSubscriptionAndPolledMessages) {
    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> subscriptions;
    std::atomic<int> polls{0};
    server.http.Post("/subscribe", [&](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex);
        subscriptions.push_back(req.body);
    });
    server.http.Get("/messages", [&](const httplib::Request& req, httplib::Response& res) {
        // Only the first poll carries a message. The promise that receives it further down can be
        // set just once, so a second delivery would throw.
        if (polls++ == 0) {
            res.set_content(
                json{{"messages", {{{"topic", "PUSH_RC"}, {"data", {{"CONFIG_STATE", "STALE"}}}}}}}.dump(),
                "application/json");
        } else {
            res.set_content(R"({"messages":[]})", "application/json");
        }
        EXPECT_FALSE(req.get_param_value("token").empty());
    });
    server.Start();
    TempDir dir;
    HttpClient client;
    std::string firstToken;
    {
        // The base address is derived from the config address, so subscribe and messages are
        // reached beside config.json. The one-hour interval keeps timed polling out of the way,
        // and PollNow asks for the message instead.
        HttpPushMessaging push(HttpPushMessaging::BaseBeside(server.Url("/config.json")), dir.path, client,
                               std::chrono::hours(1));
        std::promise<std::string> token;
        push.SetTokenHandler([&](const std::string& t) { token.set_value(t); });
        firstToken = token.get_future().get();
        EXPECT_EQ(firstToken.size(), 32u);
        push.Subscribe("PUSH_RC");
        std::promise<PushMessage> message;
        push.SetMessageHandler([&](const PushMessage& m) { message.set_value(m); });
        push.PollNow();
        auto future = message.get_future();
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(future.get().data.at("CONFIG_STATE"), "STALE");
    }
    // With no address and the same folder, the token must be the stored one: it belongs to the
    // install, not to the object.
    HttpPushMessaging again("", dir.path, client);
    EXPECT_EQ(again.Token(), firstToken);
    std::lock_guard lock(mutex);
    ASSERT_EQ(subscriptions.size(), 1u);
    // Compares parsed JSON, so the order of the keys in the body does not matter.
    EXPECT_EQ(json::parse(subscriptions[0]), (json{{"token", firstToken}, {"topic", "PUSH_RC"}}));
}

}  // namespace
