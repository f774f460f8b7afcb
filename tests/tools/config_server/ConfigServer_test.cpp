#include "config_server/ConfigServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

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
        ConfigServer::Settings settings;
        settings.dir = dir;
        settings.analyticsOut = dir / "analytics.jsonl";
        settings.watchSeconds = 0.05;
        server = std::make_unique<ConfigServer>(settings);
        ASSERT_TRUE(server->Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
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
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
