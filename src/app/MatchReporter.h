// Prints one JSON line per finished match to stdout (the headless runner's
// output): nothing in it depends on wall-clock time, so a seed reproduces it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "match/MatchEvents.h"

class MatchReporter {
public:
    // With `balance` every match_end line is followed by the match's balance line.
    MatchReporter(std::uint64_t seed, bool balance = false);
    ~MatchReporter();
    MatchReporter(const MatchReporter&) = delete;
    MatchReporter& operator=(const MatchReporter&) = delete;

    int matchesEnded() const { return matches_; }
    static std::string ToJson(const MatchResult& r, int match, const std::string& map, std::uint64_t seed);

    // Ranking data, when a ranking exists in the match (place 1-based, characters).
    static inline std::function<bool(int& place, int& players)> rankingProbe;

private:
    void OnMatchEnded(const MatchResult& r);
    std::uint64_t seed_;
    bool balance_ = false;
    int matches_ = 0;
};
