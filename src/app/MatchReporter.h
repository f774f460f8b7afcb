// Prints one JSON line per finished match to stdout (the headless runner's
// output): nothing in it depends on wall-clock time, so a seed reproduces it.
//
// A match's line is printed when its game-over screen is left (the next match
// is announced, or the scene goes) or the run ends, so that it carries what the screen added: the
// reward with the video multiplier, and the ads shown from the match's end on.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/events/EventArgs.h"
#include "match/MatchEvents.h"

namespace platform {
struct Scene;
}  // namespace platform

class MatchReporter {
public:
    struct AdsShown {
        int interstitials = 0;
        int rewarded = 0;
    };

    // With `balance` every match_end line is followed by the match's balance line.
    explicit MatchReporter(std::uint64_t seed, bool balance = false);
    ~MatchReporter();
    MatchReporter(const MatchReporter&) = delete;
    MatchReporter& operator=(const MatchReporter&) = delete;

    int matchesEnded() const { return matches_; }
    int matchesReported() const { return reported_; }
    // Prints the line of a match whose screen is still open.
    void Flush();

    static std::string ToJson(const MatchResult& r, int match, const std::string& map, std::uint64_t seed,
                              int reward, const AdsShown& ads);

    // Ranking data, when a ranking exists in the match (place 1-based, characters).
    static inline std::function<bool(int& place, int& players)> rankingProbe;

private:
    void OnMatchEnded(const MatchResult& r);
    void OnMatchOver();
    void OnLevelLoading() { Flush(); }
    void OnSceneUnloading(const platform::Scene&) { Flush(); }
    void OnInterstitialShow(const Halvorn::Core::Events::EventArgs*);
    void OnVideoShow(const Halvorn::Core::Events::EventArgs*);

    struct Pending {
        int score = 0;
        std::string json;     // the ranking is read at the match's end, while it stands
        std::string balance;  // the balance line, when asked for
    };

    std::uint64_t seed_;
    bool balance_ = false;
    int matches_ = 0;
    int reported_ = 0;
    bool overScreen_ = false;  // from a match's end until its line is printed
    AdsShown ads_;
    std::optional<Pending> pending_;
};
