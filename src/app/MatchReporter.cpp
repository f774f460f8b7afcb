#include "app/MatchReporter.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/autoplay/Autopilot.h"
#include "app/balance/MatchWatch.h"
#include "app/content/MatchDifficulty.h"
#include "framework/core/events/EventSystem.h"
#include "game/GameStateManager.h"
#include "match/RewardVideoButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using namespace platform;

using Halvorn::Core::Events::EventArgs;
using Halvorn::Core::Events::EventSystem;
using Halvorn::Core::Events::HalvornEvent;

namespace {
int VideoBonus() {
    const auto* offer = FindObjectOfType<RewardVideoButton>(true);
    return offer ? offer->credited : 0;
}
}  // namespace

// The match-end signals come before the ad placement listener's (this object
// subscribes first), so an interstitial shown at the end is counted.
MatchReporter::MatchReporter(std::uint64_t seed, bool balance) : seed_(seed), balance_(balance) {
    MatchEvents::matchEnded.Add(Delegate<const MatchResult&>::Bind<&MatchReporter::OnMatchEnded>(this));
    GameStateManager::OnLevelCompleted.Add(Delegate<>::Bind<&MatchReporter::OnMatchOver>(this));
    GameStateManager::OnLevelFailed.Add(Delegate<>::Bind<&MatchReporter::OnMatchOver>(this));
    GameStateManager::OnLevelLoading.Add(Delegate<>::Bind<&MatchReporter::OnLevelLoading>(this));
    SceneManager::sceneUnloading.Add(Delegate<const Scene&>::Bind<&MatchReporter::OnSceneUnloading>(this));
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingInterstitialShow,
                                       EventSystem::Listener::Bind<&MatchReporter::OnInterstitialShow>(this));
    EventSystem::RegisterEventListener(HalvornEvent::OnAdvertisingRewardedVideoShow,
                                       EventSystem::Listener::Bind<&MatchReporter::OnVideoShow>(this));
}

MatchReporter::~MatchReporter() {
    MatchEvents::matchEnded.Remove(Delegate<const MatchResult&>::Bind<&MatchReporter::OnMatchEnded>(this));
    GameStateManager::OnLevelCompleted.Remove(Delegate<>::Bind<&MatchReporter::OnMatchOver>(this));
    GameStateManager::OnLevelFailed.Remove(Delegate<>::Bind<&MatchReporter::OnMatchOver>(this));
    GameStateManager::OnLevelLoading.Remove(Delegate<>::Bind<&MatchReporter::OnLevelLoading>(this));
    SceneManager::sceneUnloading.Remove(Delegate<const Scene&>::Bind<&MatchReporter::OnSceneUnloading>(this));
    EventSystem::UnRegisterEventListener(
        HalvornEvent::OnAdvertisingInterstitialShow,
        EventSystem::Listener::Bind<&MatchReporter::OnInterstitialShow>(this));
    EventSystem::UnRegisterEventListener(HalvornEvent::OnAdvertisingRewardedVideoShow,
                                         EventSystem::Listener::Bind<&MatchReporter::OnVideoShow>(this));
}

std::string MatchReporter::ToJson(const MatchResult& r, int match, const std::string& map, std::uint64_t seed,
                                  int reward, const AdsShown& ads) {
    nlohmann::ordered_json j;
    j["event"] = "match_end";
    j["match"] = match;
    j["mode"] = ToString(r.mode);
    j["map"] = map;
    j["outcome"] = ToString(r.outcome);
    j["score"] = r.score;
    int place = 0, players = 0;
    if (rankingProbe && rankingProbe(place, players)) {
        j["place"] = place;
        j["players"] = players;
    } else {
        j["place"] = nullptr;
        j["players"] = nullptr;
    }
    j["kills"] = r.kills;
    j["props"] = r.props;
    j["reward"] = reward;
    j["ads"] = {{"interstitials", ads.interstitials}, {"rewarded", ads.rewarded}};
    j["seconds"] = std::round(MatchWatch::counters().seconds * 100.0) / 100.0;
    j["ended_by"] = MatchWatch::EndedBy(r);
    j["difficulty"] = MatchDifficulty::Current().level;
    j["seed"] = seed;
    return j.dump();
}

void MatchReporter::OnMatchOver() {
    if (overScreen_) return;
    overScreen_ = true;
    ads_ = {};
}

void MatchReporter::OnMatchEnded(const MatchResult& r) {
    OnMatchOver();
    ++matches_;
    // The ranking goes with the scene: read it now, print it later.
    const std::string& map = SceneManager::GetActiveScene().name;
    pending_ = Pending{r.score, ToJson(r, matches_, map, seed_, 0, {}), {}};
    if (balance_) {
        int place = 0, players = 0;
        if (!rankingProbe || !rankingProbe(place, players)) place = 0;
        pending_->balance = MatchWatch::BalanceJson(r, matches_, map, place, Autopilot::PlayingName(),
                                                    MatchDifficulty::Current().level);
    }
}

void MatchReporter::Flush() {
    if (!pending_) return;
    // The place and players were read at the end; only the reward and ads are new.
    auto j = nlohmann::ordered_json::parse(pending_->json);
    j["reward"] = pending_->score + VideoBonus();
    j["ads"] = {{"interstitials", ads_.interstitials}, {"rewarded", ads_.rewarded}};
    std::cout << j.dump() << std::endl;
    if (!pending_->balance.empty()) std::cout << pending_->balance << std::endl;
    pending_.reset();
    overScreen_ = false;
    ++reported_;
}

void MatchReporter::OnInterstitialShow(const EventArgs*) {
    if (overScreen_) ++ads_.interstitials;
}

void MatchReporter::OnVideoShow(const EventArgs*) {
    if (overScreen_) ++ads_.rewarded;
}
