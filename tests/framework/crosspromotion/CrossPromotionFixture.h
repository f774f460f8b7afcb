// A cross-promotion against a real HTTP server on 127.0.0.1: the server
// serves a catalogue and media made by the test and counts every request;
// the data folder, the clock and the URL opener belong to the test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Application.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestMedia.h"

class CrossPromotionFixture : public EngineFixture {
protected:
    using CPApplication = Halvorn::Core::CrossPromotion::CPApplication;
    using Game = Halvorn::Core::CrossPromotion::Game;

    void SetUp() override;
    void TearDown() override;

    // Serves body at path (replacing what was there), after delayMs.
    void Serve(const std::string& path, std::string body, int status = 200, int delayMs = 0);
    int Hits(const std::string& path);
    int MediaHits();  // every request but the catalogue's
    std::string Url(const std::string& path) const { return server.Url(path); }

    // Three advertised games: A (icon from its IconUrl), B (video, and an
    // icon that must never be fetched), C (icon from the hosting URL).
    std::string ThreeGames(bool showDirectly = false) const;
    static std::string Catalogue(const std::string& selfExtra, const std::string& games,
                                 const std::string& hosting);

    // Builds the application as the menu does and runs until the model has a game to show.
    CPApplication* StartApp();
    // A later start of the game: the scene goes, the data folder stays.
    CPApplication* Restart();
    // Steps frames (and real time, for the network) until pred holds; false after `seconds`.
    bool StepUntil(const std::function<bool()>& pred, double seconds = 5);
    void AdvanceClockDays(double days);
    std::string Current();  // the model's current game's name, "" for none
    std::vector<std::string> LogLines();

    std::filesystem::path dir;
    std::vector<std::string> opened;  // URLs handed to the opener
    CPApplication* app = nullptr;
    std::string png, mp4;

private:
    std::mutex mutex_;
    struct Route {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::int64_t clockTicks_ = 0;
    std::int64_t offsetSeconds_ = 0;

public:
    // Last, so it is destroyed first: its handler reads the routes and hits
    // above from the server's threads until it stops.
    LoopbackServer server;
};

// The fixture is shared by the test files of this folder, so it lives in its header.

inline void CrossPromotionFixture::SetUp() {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("gobble_cp_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    platform::Application::SetPersistentDataPath(dir / "data");
    clockTicks_ = platform::DateTime::FromParts(2026, 12, 1, 12, 0, 0)->Ticks();
    platform::DateTime::SetNowOverride(platform::DateTime(clockTicks_, platform::DateTimeKind::Utc));
    platform::Application::SetUrlOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    platform::Log::ClearRecent();
    png = TestMedia::Png(64, 40);
    mp4 = TestMedia::Mp4(64, 48, 12, 12);
    ASSERT_FALSE(mp4.empty());
    server.http.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        Route route{404, "", 0};
        {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
            if (auto it = routes_.find(req.path); it != routes_.end()) route = it->second;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(route.delayMs));
        res.status = route.status;
        res.set_content(route.body, "application/octet-stream");
    });
    server.Start();
    Serve("/a/a.png", png);
    Serve("/b/b.png", png);
    Serve("/b/b.mp4", mp4);
    Serve("/cdn/icons/c.png", TestMedia::Png(32, 32, 20));
}

inline void CrossPromotionFixture::TearDown() {
    platform::Engine::Get().Shutdown();
    platform::Application::SetUrlOpener({});
    platform::Application::SetPersistentDataPath({});
    platform::DateTime::SetNowOverride(std::nullopt);
    platform::DateTime::SetClockOffset(std::chrono::seconds{0});
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
}

inline void CrossPromotionFixture::Serve(const std::string& path, std::string body, int status, int delayMs) {
    std::lock_guard lock(mutex_);
    routes_[path] = {status, std::move(body), delayMs};
}

inline int CrossPromotionFixture::Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_.count(path) ? hits_[path] : 0;
}

inline int CrossPromotionFixture::MediaHits() {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [path, count] : hits_)
        if (path != "/games.json") n += count;
    return n;
}

inline std::string CrossPromotionFixture::Catalogue(const std::string& selfExtra, const std::string& games,
                                                    const std::string& hosting) {
    return R"({"HostingUrl": ")" + hosting + R"(", "Games": [
        {"Name": "Gobble Arena", "PlayStoreBundle": "com.halvorn.gobblearena", "WidgetRefreshRate": 30)" +
           selfExtra + "}" + (games.empty() ? "" : ", " + games) + "]}";
}

inline std::string CrossPromotionFixture::ThreeGames(bool showDirectly) const {
    const std::string self = std::string(R"(, "ShowDirectlyFromWidgetAndroid": )") +
                             (showDirectly ? "true" : "false") +
                             R"(, "AdvertisedGamesAndroid": [{"gameName": "A"}, {"gameName": "B"},
                                                           {"gameName": "C"}])";
    const std::string games = R"(
        {"Name": "A", "Description": "Race the tide.", "PlayStoreBundle": "com.maker.a",
         "IconName": "a.png", "IconUrl": ")" +
                              Url("/a/") + R"(", "InterstitialUrl": ")" + Url("/a/full.png") + R"("},
        {"Name": "B", "Description": "", "PlayStoreBundle": "com.maker.b", "IconName": "b.png",
         "IconUrl": ")" + Url("/b/") +
                              R"(", "VideoIconUrl": ")" + Url("/b/b.mp4") + R"(",
         "VideoInterstitialUrl": ")" +
                              Url("/b/full.mp4") + R"("},
        {"Name": "C", "PlayStoreBundle": "com.maker.c", "IconName": "c.png"})";
    return Catalogue(self, games, Url("/cdn/"));
}

inline CrossPromotionFixture::CPApplication* CrossPromotionFixture::StartApp() {
    app = Halvorn::Core::CrossPromotion::CPBuilder::Build(nullptr, Url("/games.json"));
    return app;
}

inline CrossPromotionFixture::CPApplication* CrossPromotionFixture::Restart() {
    platform::Engine::Get().Shutdown();
    app = nullptr;
    return StartApp();
}

inline bool CrossPromotionFixture::StepUntil(const std::function<bool()>& pred, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        Step();
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The device clock moves on, as `--clock-offset` moves it for the whole program.
inline void CrossPromotionFixture::AdvanceClockDays(double days) {
    offsetSeconds_ += static_cast<std::int64_t>(days * 86'400);
    platform::DateTime::SetClockOffset(std::chrono::seconds{offsetSeconds_});
}

inline std::string CrossPromotionFixture::Current() {
    auto* model = app ? app->model() : nullptr;
    return model && model->currentGame ? model->currentGame->Name : "";
}

inline std::vector<std::string> CrossPromotionFixture::LogLines() {
    std::vector<std::string> lines;
    for (const auto& l : platform::Log::RecentLines()) lines.push_back(l.message);
    return lines;
}
