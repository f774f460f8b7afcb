#include "config_server/ConfigServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "config_server/AnalyticsFile.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/local/fire/DurableAnalytics.h"
#include "tools/config_server/ServerHarness.h"

using namespace platform;

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class ConfigServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gobble_cfgsrv_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write(dir / "GameSettings.json", R"({"GameTime": 60})");
        Write(dir / "notes.txt", "not served");
        Relaunch([](ConfigServer::Settings&) {});
    }
    // Starts the server again with the test's own settings.
    void Relaunch(const std::function<void(ConfigServer::Settings&)>& change) {
        client.reset();
        server.reset();
        ConfigServer::Settings settings;
        settings.dir = dir;
        settings.analyticsOut = dir / "analytics.jsonl";
        settings.watchSeconds = 0.05;
        change(settings);
        server = std::make_unique<ConfigServer>(settings);
        ASSERT_TRUE(server->Start()) << server->Error();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }
    std::vector<std::string> StoredNames() {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) names.push_back(json::parse(line).value("name", ""));
        return names;
    }
    void TearDown() override {
        client.reset();
        server.reset();
        fs::remove_all(dir);
    }
    json Messages(const std::string& token) {
        auto res = client->Get(("/messages?token=" + token).c_str());
        return res ? json::parse(res->body)["messages"] : json();
    }
    void Subscribe(const std::string& token) {
        client->Post("/subscribe", json{{"token", token}, {"topic", "PUSH_RC"}}.dump(), "application/json");
    }
    fs::path dir;
    std::unique_ptr<ConfigServer> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ConfigServerTest, ServesEachJsonFileAsTheStringValueOfItsKey) {
    EXPECT_EQ(server->ConfigUrl(), "http://127.0.0.1:" + std::to_string(server->Port()) + "/config.json");
    auto res = client->Get("/config.json");
    ASSERT_TRUE(res);
    const json doc = json::parse(res->body);
    EXPECT_EQ(doc, (json{{"GameSettings", R"({"GameTime": 60})"}}));
}

TEST_F(ConfigServerTest, PushReachesSubscribedGamesOnce) {
    Subscribe("aaaa");
    auto res = client->Post("/push", "", "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["sent"], 1);
    const json messages = Messages("aaaa");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["data"]["CONFIG_STATE"], "STALE");
    EXPECT_TRUE(Messages("aaaa").empty());
    EXPECT_TRUE(Messages("nobody").empty());
}

TEST_F(ConfigServerTest, AChangedFileSendsStale) {
    Subscribe("bbbb");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Write(dir / "GameSettings.json", R"({"GameTime": 45})");
    json messages;
    for (int i = 0; i < 100 && messages.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        messages = Messages("bbbb");
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["topic"], "PUSH_RC");
}

TEST_F(ConfigServerTest, CollectsEachEventOnceAndSkipsBrokenLines) {
    const std::string batch = "{\"id\":\"s-1\",\"name\":\"a\"}\nnot json\n{\"id\":\"s-2\",\"name\":\"b\"}\n";
    ASSERT_TRUE(client->Post("/collect", batch, "application/x-ndjson"));
    ASSERT_TRUE(client->Post("/collect", batch, "application/x-ndjson"));  // sent again after a lost answer
    server->Stop();
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"a", "b"}));
}

// curl -X POST http://127.0.0.1:8765/push, byte for byte: no body, no length.
TEST_F(ConfigServerTest, APostWithoutALengthHasAnEmptyBodyAndIsAnsweredAtOnce) {
    Subscribe("cccc");
    const std::string request = "POST /push HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->Port()) +
                                "\r\nUser-Agent: curl/7.88.1\r\nAccept: */*\r\n\r\n";
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = harness::RawRequest(server->Port(), request, std::chrono::seconds(8));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find(R"({"sent":1})"), std::string::npos) << answer;
    EXPECT_EQ(Messages("cccc").size(), 1u);
}

TEST_F(ConfigServerTest, TheBodyLimitIsTheSameForEveryContentType) {
    Relaunch([](ConfigServer::Settings& s) { s.maxBodyBytes = 64 * 1024; });
    auto batch = [](std::size_t events) {
        std::string text;
        for (std::size_t i = 0; i < events; ++i)
            text += json{{"id", "big-" + std::to_string(i)}, {"name", std::string(80, 'x')}}.dump() + "\n";
        return text;
    };
    const std::string under = batch(200);  // about 20 KB
    const std::string over = batch(800);   // about 80 KB
    for (const char* type : {"application/x-www-form-urlencoded", "application/x-ndjson", "text/plain"}) {
        SCOPED_TRACE(type);
        auto res = client->Post("/collect", under, type);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        res = client->Post("/collect", over, type);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 413);
    }
    EXPECT_EQ(StoredNames().size(), 200u);  // the first batch once, the others dropped as sent before
}

TEST_F(ConfigServerTest, MailboxesKeepTheNewestMessagesAndMetricsCountTheRest) {
    Relaunch([](ConfigServer::Settings& s) { s.mailboxLimit = 3; });
    Subscribe("dddd");
    Subscribe("eeee");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(server->PushStale());
    client->Get("/nowhere");
    std::string page = client->Get("/metrics")->body;
    EXPECT_EQ(harness::Metric(page, "gobble_subscribers"), 2);
    EXPECT_EQ(harness::Metric(page, "gobble_queued_messages"), 6);
    EXPECT_EQ(harness::Metric(page, "gobble_dropped_messages_total"), 4);
    EXPECT_EQ(harness::Metric(page, "gobble_requests_total{route=\"/subscribe\"}"), 2);
    EXPECT_EQ(harness::Metric(page, "gobble_errors_total{route=\"other\"}"), 1);
    EXPECT_EQ(harness::Metric(page, "gobble_store_up{store=\"memory\"}"), 1);
    EXPECT_EQ(Messages("dddd").size(), 3u);
    page = client->Get("/metrics")->body;
    EXPECT_EQ(harness::Metric(page, "gobble_queued_messages"), 3);
    EXPECT_EQ(harness::Metric(page, "gobble_dropped_messages_total"), 4);
    EXPECT_EQ(client->Get("/health")->body, "ok\n");
}

TEST_F(ConfigServerTest, TheTokenGuardsPushAndCollectOnly) {
    const std::string token = "s3cret-token-of-the-operator";
    std::ostringstream log;
    Relaunch([&](ConfigServer::Settings& s) {
        s.token = token;
        s.accessLog = &log;
    });
    struct Case {
        const char* authorization;  // nullptr: none
        int status;
    };
    const std::string right = "Bearer " + token;
    const std::string shortOne = right.substr(0, right.size() - 1);
    const std::string longer = right + "x";
    const std::string otherCase = "bearer " + token;
    for (const Case& c : {Case{nullptr, 401}, Case{"Bearer wrong", 401}, Case{shortOne.c_str(), 401},
                          Case{longer.c_str(), 401}, Case{otherCase.c_str(), 401}, Case{token.c_str(), 401},
                          Case{right.c_str(), 200}}) {
        SCOPED_TRACE(c.authorization ? c.authorization : "(none)");
        httplib::Headers headers;
        if (c.authorization) headers.emplace("Authorization", c.authorization);
        for (const char* path : {"/push", "/collect"}) {
            const auto res = client->Post(path, headers, "{\"id\":\"t-1\"}\n", "application/x-ndjson");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, c.status) << path;
        }
    }
    EXPECT_EQ(client->Get("/config.json")->status, 200);
    EXPECT_EQ(client->Get("/messages?token=ffff")->status, 200);
    EXPECT_EQ(client->Post("/subscribe", R"({"token":"ffff","topic":"PUSH_RC"})", "application/json")->status,
              204);

    // The game's uploads carry the token of its configuration.
    HttpClient http;
    const harness::Scratch data("cfgsrv_game");
    for (const std::string& sent : {std::string("wrong"), token}) {
        DurableAnalytics game(server->CollectorUrl(), data.path, http, DurableAnalytics::Limits{}, sent);
        game.SetAnalyticsCollectionEnabled(true);
        game.LogEvent("Game_Token_" + sent, {});
        EXPECT_EQ(game.Flush(std::chrono::seconds(5)), sent == token) << sent;
    }
    server->Stop();
    const auto names = StoredNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Game_Token_wrong"),
              1);  // queued, then sent with the right one
    EXPECT_EQ(log.str().find(token), std::string::npos) << "the token is never logged";
    EXPECT_EQ(log.str().find("ffff"), std::string::npos) << "nor a game's push token";
    EXPECT_NE(log.str().find("\"POST /push\" 401"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("\"GET /messages\" 200"), std::string::npos) << log.str();
}

TEST(SameTokenTest, OnlyTheSameBytesMatch) {
    struct Case {
        const char* given;
        const char* expected;
        bool same;
    };
    for (const Case& c : {Case{"abc", "abc", true}, Case{"abd", "abc", false}, Case{"ab", "abc", false},
                          Case{"abcd", "abc", false}, Case{"", "abc", false}, Case{"xbc", "abc", false}}) {
        EXPECT_EQ(ConfigServer::SameToken(c.given, c.expected), c.same) << c.given << " / " << c.expected;
    }
}

TEST(AnalyticsFileTest, RotatesBySizeKeepingTheNewestFilesAndWholeBatches) {
    const harness::Scratch scratch("cfgsrv_rotate");
    const fs::path file = scratch.path / "analytics.jsonl";
    AnalyticsFile out(file, 1000, 2);
    ASSERT_TRUE(out.Open());
    int next = 0;
    for (int batch = 0; batch < 12; ++batch) {
        std::vector<std::string> lines;
        for (int i = 0; i < 4; ++i)
            lines.push_back(json{{"n", next++}, {"pad", std::string(60, 'p')}}.dump());
        ASSERT_TRUE(out.Append(lines));
    }
    EXPECT_FALSE(fs::exists(scratch.path / "analytics.jsonl.3"));
    std::vector<int> seen;
    for (const char* name : {"analytics.jsonl.2", "analytics.jsonl.1", "analytics.jsonl"}) {
        const fs::path part = scratch.path / name;
        ASSERT_TRUE(fs::exists(part)) << name;
        EXPECT_LE(fs::file_size(part), 1000u) << name;
        std::ifstream in(part);
        int lines = 0;
        for (std::string line; std::getline(in, line); ++lines) seen.push_back(json::parse(line)["n"]);
        EXPECT_EQ(lines % 4, 0) << name << ": a batch was split";
    }
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], next - static_cast<int>(seen.size()) + static_cast<int>(i));
    EXPECT_GE(out.Rotations(), 3u);
}

}  // namespace
