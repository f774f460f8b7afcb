#include "app/balance/MatchWatch.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "match/Countdown_timer.h"
#include "match/MatchController.h"
#include "match/RankingBoard.h"
#include "match/battleManage.h"
#include "match/gameManage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

using namespace platform;

namespace {
MatchWatch watch;

// Decimal places of the report: whole hundredths read back exactly.
double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }
}  // namespace

void MatchWatch::Install(bool witnesses) {
    witnessing_ = witnesses;
    Engine& e = Engine::Get();
    e.inputHooks.Add(Delegate<>::Bind<&MatchWatch::OnFrameStart>(&watch));
    e.endOfFrameHooks.Add(Delegate<>::Bind<&MatchWatch::OnFrameEnd>(&watch));
    SceneManager::sceneLoaded.Add(Delegate<const Scene&>::Bind<&MatchWatch::OnSceneLoaded>(&watch));
    MatchEvents::matchEnded.Add(Delegate<const MatchResult&>::Bind<&MatchWatch::OnMatchEnded>(&watch));
}

bool MatchWatch::running() {
    return Countdown_timer::pause && !ended_ && (gameManage::Instance || battleManage::Instance);
}

void MatchWatch::OnFrameStart() {
    // The frame's time has advanced; the match timer takes the same real
    // delta in this frame's updates, and the frame a match ends in counts.
    if (running()) counters_.seconds += Time::unscaledDeltaTime();
}

void MatchWatch::OnFrameEnd() {
    if (!running()) return;
    // The player's meals, as the controller counts them.
    if (const MatchController* match = MatchController::Current()) {
        for (int meal = counters_.playerMeals; meal < match->eatenObjects; ++meal) {
            if (counters_.firstMeal < 0) counters_.firstMeal = counters_.seconds;
            if (counters_.seconds <= 60) ++counters_.playerMeals60;
        }
        counters_.playerMeals = std::max(counters_.playerMeals, match->eatenObjects);
    }
    if (!witnessing_) return;
    const int edible = GameObject::CountWithTag("obj");
    counters_.maxEdible = std::max(counters_.maxEdible, edible);
    if (counters_.maxEdible > 0) {
        const double fraction = static_cast<double>(edible) / counters_.maxEdible;
        if (fraction < counters_.minEdibleFraction) {
            counters_.minEdibleFraction = fraction;
            counters_.minEdibleAt = counters_.seconds;
        }
    }
}

void MatchWatch::OnSceneLoaded(const Scene&) {
    counters_ = MatchCounters{};
    ended_ = false;
}

void MatchWatch::OnMatchEnded(const MatchResult&) { ended_ = true; }

std::string MatchWatch::EndedBy(const MatchResult& r) {
    const MatchController* match = MatchController::Current();
    if (r.mode == GameMode::normal) {
        const auto* classic = dynamic_cast<const gameManage*>(match);
        return classic && classic->textTime <= 0 ? "timeout" : "eaten";
    }
    const auto* battle = dynamic_cast<const battleManage*>(match);
    if (battle && battle->enemyLeft <= 0) return "eliminated";
    const RankingBoard* ranking = RankingBoard::Current();
    if (battle && ranking && !battle->scoreLevelCount.empty()) {
        const Player* leader = nullptr;
        for (const Ref<Player>& who : ranking->players)
            if (const Player* c = who.get(); c && (!leader || c->score > leader->score)) leader = c;
        if (leader && leader->score > battle->scoreLevelCount.back())
            return leader->isPlayer ? "threshold_player" : "threshold_bot";
    }
    return "eaten";
}

std::string MatchWatch::BalanceJson(const MatchResult& r, int match, const std::string& map, int place,
                                    const std::string& pilot, int difficulty) {
    const MatchCounters& n = counters_;
    nlohmann::ordered_json j;
    j["event"] = "balance";
    j["match"] = match;
    j["mode"] = ToString(r.mode);
    j["map"] = map;
    j["seconds"] = Rounded(n.seconds, 100);
    j["ended_by"] = EndedBy(r);
    j["outcome"] = ToString(r.outcome);
    if (place > 0)
        j["place"] = place;
    else
        j["place"] = nullptr;
    j["bot_meals_ok"] = n.botMealsOk;
    j["bot_meals_above_level"] = n.botMealsAboveLevel;
    j["bot_meals_after_grab"] = n.botMealsAfterGrab;
    j["bot_grabs"] = n.botGrabs;
    j["bot_speed_ratio"] =
        n.speedSamples ? Rounded(n.speedRatioSum / static_cast<double>(n.speedSamples), 1000) : 1.0;
    j["min_edible_fraction"] = Rounded(n.minEdibleFraction, 1000);
    j["min_edible_at"] = Rounded(n.minEdibleAt, 100);
    j["bots_eaten_by_player"] = r.kills;
    j["bots_eaten_by_bots"] = n.botsEatenByBots;
    j["pilot"] = pilot;
    j["difficulty"] = difficulty;
    if (n.firstMeal >= 0)
        j["first_meal_seconds"] = Rounded(n.firstMeal, 100);
    else
        j["first_meal_seconds"] = nullptr;
    j["player_meals"] = n.playerMeals;
    j["player_meals_60s"] = n.playerMeals60;
    if (r.outcome == GameEndType::Failed && EndedBy(r) == "eaten")
        j["player_eaten_at"] = Rounded(n.seconds, 100);
    else
        j["player_eaten_at"] = nullptr;
    return j.dump();
}
