#include "app/MatchReporter.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/balance/MatchWatch.h"
#include "platform/engine/SceneManager.h"

MatchReporter::MatchReporter(std::uint64_t seed, bool balance) : seed_(seed), balance_(balance) {
    MatchEvents::matchEnded.Add(Delegate<const MatchResult&>::Bind<&MatchReporter::OnMatchEnded>(this));
}

MatchReporter::~MatchReporter() {
    MatchEvents::matchEnded.Remove(Delegate<const MatchResult&>::Bind<&MatchReporter::OnMatchEnded>(this));
}

std::string MatchReporter::ToJson(const MatchResult& r, int match, const std::string& map, std::uint64_t seed) {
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
    j["seconds"] = std::round(MatchWatch::counters().seconds * 100.0) / 100.0;
    j["ended_by"] = MatchWatch::EndedBy(r);
    j["seed"] = seed;
    return j.dump();
}

void MatchReporter::OnMatchEnded(const MatchResult& r) {
    ++matches_;
    const std::string& map = SceneManager::GetActiveScene().name;
    std::cout << ToJson(r, matches_, map, seed_) << std::endl;
    if (!balance_) return;
    int place = 0, players = 0;
    if (!rankingProbe || !rankingProbe(place, players)) place = 0;
    std::cout << MatchWatch::BalanceJson(r, matches_, map, place) << std::endl;
}
