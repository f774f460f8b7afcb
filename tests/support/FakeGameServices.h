// A game-services platform whose answers the test gives by hand: each call is
// recorded, and AnswerNext delivers the oldest outstanding answer from a
// thread of its own, as the real service does.
#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/gameservices/GameServices.h"
#include "platform/sdk/gameservices/GameServicesPlatform.h"
#include "support/InstallBackEnd.h"

class FakeGameServices : public platform::GameServicesPlatform {
public:
    bool signedIn = false;
    std::vector<std::string> calls;  // "silent sign-in", "sign-in", "progress a 100", "score b 50", ...
    int achievementsShown = 0;
    int leaderboardsShown = 0;

    // Installs a fresh fake as the active platform and returns it; it stays
    // until the next one or Uninstall.
    static FakeGameServices* InstallActive() {
        auto fresh = std::make_unique<FakeGameServices>();
        InstallBackEnd<platform::GameServicesPlatform>(&platform::Services::gameServices, fresh.get());
        Kept() = std::move(fresh);
        Halvorn::PlayGamesServices::GameServices::Activate();
        return Kept().get();
    }
    // Back to the default; its pending answers go with it.
    static void Uninstall() {
        InstallBackEnd<platform::GameServicesPlatform>(&platform::Services::gameServices, nullptr);
        Kept().reset();
    }

    void Initialize(const platform::ClientConfiguration&) override { calls.push_back("initialize"); }
    void Authenticate(bool silent, Answer answer) override {
        calls.push_back(silent ? "silent sign-in" : "sign-in");
        pending_.push_back({std::move(answer), true});
    }
    bool IsAuthenticated() const override { return signedIn; }
    void ShowAchievementsUI() override { ++achievementsShown; }
    void ShowLeaderboardUI() override { ++leaderboardsShown; }
    void ReportProgress(const std::string& id, double progress, Answer answer) override {
        calls.push_back(fmt::format("progress {} {}", id, progress));
        pending_.push_back({std::move(answer), false});
    }
    void ReportScore(const std::string& id, std::int64_t score, Answer answer) override {
        calls.push_back(fmt::format("score {} {}", id, score));
        pending_.push_back({std::move(answer), false});
    }

    std::size_t outstanding() const { return pending_.size(); }
    // A successful sign-in signs the player in before the answer arrives.
    void AnswerNext(bool success) {
        ASSERT_FALSE(pending_.empty()) << "no call is waiting for an answer";
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        if (next.signIn && success) signedIn = true;
        std::thread([&] { next.answer(success); }).join();
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.starts_with("progress") || c.starts_with("score")) out.push_back(c);
        return out;
    }

private:
    struct Pending {
        Answer answer;
        bool signIn;
    };
    std::deque<Pending> pending_;
    static std::unique_ptr<FakeGameServices>& Kept() {
        static std::unique_ptr<FakeGameServices> kept;
        return kept;
    }
};
