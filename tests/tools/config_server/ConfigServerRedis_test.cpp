// The server on a real redis-server (skipped, with the reason, where none is
// installed), and the built program from outside: its exit codes, restarts
// and memory under a burst.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "config_server/ConfigServer.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/local/fire/HttpPushMessaging.h"
#include "tools/config_server/ServerHarness.h"

using namespace platform;

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

json Messages(int port, const std::string& token) {
    httplib::Client c("127.0.0.1", port);
    const auto res = c.Get(("/messages?token=" + token).c_str());
    return res && res->status == 200 ? json::parse(res->body)["messages"] : json();
}

void Subscribe(int port, const std::string& token) {
    httplib::Client c("127.0.0.1", port);
    c.Post("/subscribe", json{{"token", token}, {"topic", "PUSH_RC"}}.dump(), "application/json");
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The built server as a child process.
struct ServerProcess {
    ServerProcess(std::vector<std::string> args, const fs::path& scratch)
        : child(harness::Built("gobble-config-server"), std::move(args), scratch) {}
    // Its port once it serves; 0 when it printed none in time.
    int Port() {
        if (port == 0 && WaitFor([&] { return child.Out().find("store: ") != std::string::npos; })) {
            const std::string out = child.Out();
            const auto at = out.find("127.0.0.1:") + 10;
            port = std::stoi(out.substr(at));
        }
        return port;
    }
    GobbleProcess child;
    int port = 0;
};

class RedisTest : public ::testing::Test {
protected:
    void SetUp() override {
        redis = std::make_unique<harness::RedisServer>(scratch.path);
        if (!redis->Usable()) GTEST_SKIP() << redis->Why();
        fs::create_directories(remote);
        Write(remote / "GameSettings.json", R"({"GameTime": 60})");
    }
    std::unique_ptr<ConfigServer> Server(const fs::path& dir) {
        ConfigServer::Settings s;
        s.dir = dir;
        s.redisUrl = redis->Url();
        s.watchSeconds = 0.05;
        auto server = std::make_unique<ConfigServer>(s);
        EXPECT_TRUE(server->Start()) << server->Error();
        return server;
    }
    harness::Scratch scratch{"cfgsrv_redis"};
    fs::path remote = scratch.path / "remote";
    std::unique_ptr<harness::RedisServer> redis;
};

TEST_F(RedisTest, APushSentToOneServerReachesAGamePollingAnother) {
    auto a = Server(remote);
    auto b = Server(remote);
    HttpClient client;
    const harness::Scratch data("cfgsrv_redis_game");
    HttpPushMessaging game(HttpPushMessaging::BaseBeside(b->ConfigUrl()), data.path, client, 1h);
    std::promise<PushMessage> received;
    std::atomic<bool> once{false};
    game.SetMessageHandler([&](const PushMessage& m) {
        if (!once.exchange(true)) received.set_value(m);
    });
    game.Subscribe("PUSH_RC");
    httplib::Client toA("127.0.0.1", a->Port());
    ASSERT_TRUE(WaitFor([&] {
        return harness::Metric(toA.Get("/metrics")->body, "gobble_subscribers") == 1;
    })) << "a subscription made on one server is seen by the other";

    const auto res = toA.Post("/push");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["sent"], 1);
    game.PollNow();
    auto future = received.get_future();
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(future.get().data.at("CONFIG_STATE"), "STALE");
    EXPECT_TRUE(Messages(a->Port(), game.Token()).empty()) << "handed out once, whichever server is asked";
}

TEST_F(RedisTest, AServerKilledAndStartedAgainLosesNoQueuedMessage) {
    const std::vector<std::string> args{"--dir",      remote.string(), "--redis",
                                        redis->Url(), "--access-log",  "none"};
    int port = 0;
    {
        ServerProcess first(args, scratch.path);
        port = first.Port();
        ASSERT_GT(port, 0) << first.child.Err();
        Subscribe(port, "aaaa");
        Subscribe(port, "bbbb");
        httplib::Client c("127.0.0.1", port);
        ASSERT_TRUE(c.Post("/push"));
        ASSERT_TRUE(c.Post("/push"));
        EXPECT_EQ(Messages(port, "bbbb").size(), 2u);
        first.child.Kill();
    }
    auto again = args;
    again.insert(again.end(), {"--port", std::to_string(port)});
    ServerProcess second(again, scratch.path);
    ASSERT_EQ(second.Port(), port) << second.child.Err();
    const json messages = Messages(port, "aaaa");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["data"]["CONFIG_STATE"], "STALE");
    EXPECT_TRUE(Messages(port, "bbbb").empty());
}

TEST_F(RedisTest, ServersSharingAFolderAnnounceOneChangeOnce) {
    auto a = Server(remote);
    auto b = Server(remote);
    Subscribe(a->Port(), "cccc");
    std::this_thread::sleep_for(150ms);
    Write(remote / "GameSettings.json", R"({"GameTime": 90})");
    json messages = json::array();
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& m : Messages(b->Port(), "cccc")) messages.push_back(m);
        return !messages.empty();
    }));
    std::this_thread::sleep_for(300ms);  // both watchers have looked by now
    for (const auto& m : Messages(a->Port(), "cccc")) messages.push_back(m);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RedisTest, WithoutRedisEveryRouteThatNeedsItSaysSo) {
    auto a = Server(remote);
    redis->Kill();
    httplib::Client c("127.0.0.1", a->Port());
    EXPECT_EQ(c.Get("/health")->status, 503);
    EXPECT_EQ(c.Post("/push")->status, 503);
    EXPECT_EQ(c.Post("/collect", R"({"id":"x-1"})", "application/x-ndjson")->status, 503)
        << "the game keeps a batch it was not told is stored";
    EXPECT_EQ(c.Get("/messages?token=dddd")->status, 503);
    EXPECT_EQ(c.Get("/config.json")->status, 200);
    const std::string page = c.Get("/metrics")->body;
    EXPECT_EQ(harness::Metric(page, "gobble_store_up{store=\"redis\"}"), 0);
    EXPECT_GE(harness::Metric(page, "gobble_store_errors_total"), 3);
}

// 100 000 events from 200 games at once, each game sending one of its
// batches twice (a lost answer): every event stored once, and the server's
// peak memory stays small.
TEST_F(RedisTest, ABurstOfEventsIsStoredWholeInBoundedMemory) {
    constexpr int kGames = 200, kBatches = 5, kPerBatch = 100;
    const fs::path out = scratch.path / "analytics.jsonl";
    ServerProcess server({"--dir", remote.string(), "--redis", redis->Url(), "--analytics-out", out.string(),
                          "--access-log", "none"},
                         scratch.path);
    const int port = server.Port();
    ASSERT_GT(port, 0) << server.child.Err();
    const long before = harness::StatusKb(server.child.Pid(), "VmRSS");
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int> failures{0};
    std::vector<std::thread> games;
    for (int g = 0; g < kGames; ++g) {
        games.emplace_back([&, g] {
            httplib::Client c("127.0.0.1", port);
            c.set_connection_timeout(20s);
            c.set_read_timeout(20s);
            std::vector<std::string> batches;
            for (int b = 0; b < kBatches; ++b) {
                std::string body;
                for (int i = 0; i < kPerBatch; ++i) {
                    const int n = b * kPerBatch + i;
                    body += json{{"id", "g" + std::to_string(g) + "-" + std::to_string(n)},
                                 {"type", "event"},
                                 {"name", "Game_Burst"},
                                 {"params", {{{"name", "n"}, {"type", "int"}, {"value", n}}}}}
                                .dump() +
                            "\n";
                }
                batches.push_back(std::move(body));
            }
            batches.push_back(batches[static_cast<std::size_t>(g % kBatches)]);
            for (const auto& body : batches) {
                for (int attempt = 0;; ++attempt) {
                    const auto res = c.Post("/collect", body, "application/x-ndjson");
                    if (res && res->status == 200) break;
                    if (attempt == 3) {
                        ++failures;
                        break;
                    }
                }
            }
        });
    }
    for (auto& t : games) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peak = harness::StatusKb(server.child.Pid(), "VmHWM");
    EXPECT_EQ(failures, 0);

    std::set<std::string> ids;
    std::size_t lines = 0;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line); ++lines)
        ids.insert(json::parse(line)["id"].get<std::string>());
    EXPECT_EQ(lines, std::size_t{kGames * kBatches * kPerBatch});
    EXPECT_EQ(ids.size(), lines);
    httplib::Client c("127.0.0.1", port);
    const std::string page = c.Get("/metrics")->body;
    EXPECT_EQ(harness::Metric(page, "gobble_analytics_stream_length"), kGames * kBatches * kPerBatch);
    EXPECT_EQ(harness::Metric(page, "gobble_analytics_events_duplicate_total"), kGames * kPerBatch);
    // The server keeps no event once stored: its peak is its threads and the
    // batches in flight, whatever the number of events. (A sanitizer's shadow
    // memory is no figure of the server's own.)
    if (!kSanitized) {
        EXPECT_LT(peak, 64 * 1024) << "kB";
    }
    std::cout << "burst: " << kGames * kBatches * kPerBatch << " events from " << kGames << " games in "
              << seconds << " s; server memory " << before << " kB before, peak " << peak << " kB"
              << std::endl;
}

TEST(ServerCommandLineTest, RefusesWhatItCannotServe) {
    const harness::Scratch scratch("cfgsrv_cli");
    const std::string dir = scratch.path.string();
    const std::string nowhere = "127.0.0.1:" + std::to_string(harness::FreePort());
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    for (const Case& c :
         {Case{{"--dir", dir, "--port", "99999"}, 2, "99999"}, Case{{"--dir", dir, "--port", "-1"}, 2, "-1"},
          Case{{"--dir", (scratch.path / "missing").string()}, 2, "missing"},
          Case{{"--dir", dir, "--redis", "http://" + nowhere}, 1, "redis://"},
          Case{{"--dir", dir, "--redis", "redis://:hunter2@" + nowhere},
               1,
               "cannot reach Redis at " + nowhere}}) {
        GobbleProcess child(harness::Built("gobble-config-server"), c.args, scratch.path);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(child.Wait(std::chrono::seconds(10)), c.code);
        EXPECT_NE(child.Err().find(c.says), std::string::npos) << child.Err();
        EXPECT_EQ(child.Err().find("hunter2"), std::string::npos) << "a password is never shown";
    }
}

}  // namespace
