#include "app/content/MatchDifficulty.h"

#include <algorithm>
#include <cmath>

#include "match/MatchEvents.h"
#include "match/RankingBoard.h"
#include "platform/engine/Delegate.h"
#include "progression/difficulty/Difficulty.h"

using namespace platform;

namespace {
MatchDifficulty& Built() {
    static MatchDifficulty current;
    return current;
}

// A value at each anchor level: the gentlest, an install's first level,
// Normal, the hardest; straight lines between them, the ends held beyond.
struct Anchors {
    float softest, first, normal, hard;
};

float At(const Anchors& a, int level) {
    const int levels[] = {Difficulty::kLowest, Difficulty::kFirstLevel, Difficulty::kNormal,
                          Difficulty::kHighest};
    const float values[] = {a.softest, a.first, a.normal, a.hard};
    level = std::clamp(level, Difficulty::kLowest, Difficulty::kHighest);
    if (level == levels[0]) return values[0];
    for (int i = 1; i < 4; ++i)
        if (level == levels[i])
            return values[i];
        else if (level < levels[i]) {
            const float f =
                static_cast<float>(level - levels[i - 1]) / static_cast<float>(levels[i] - levels[i - 1]);
            return values[i - 1] + (values[i] - values[i - 1]) * f;
        }
    return a.hard;
}

int Count(const Anchors& a, int level) { return static_cast<int>(std::lround(At(a, level))); }

void OnMatchEnded(const MatchResult& r) {
    int place = 0, players = 0;
    const RankingBoard* ranking = RankingBoard::Current();
    if (!ranking || !ranking->PlayerPlace(place, players)) place = players = 0;
    Difficulty::Record(r.outcome == GameEndType::Failed, place, players);
}
}  // namespace

MatchDifficulty MatchDifficulty::For(int level, const ClassicTables& tables) {
    MatchDifficulty d;
    d.level = level;
    const auto bots = [](int normal, int first, int softest) {
        return Anchors{static_cast<float>(normal - softest), static_cast<float>(normal - first),
                       static_cast<float>(normal), static_cast<float>(normal + 1)};
    };
    // Slower bots help a newcomer, but a skilled player more: it catches
    // what it hunts and outruns what hunts it. Past 15 % slower a skilled
    // player on a fresh install won four battles in five, so the slower
    // levels are left to a player who keeps losing.
    d.botSpeed = At({kSoftestBotSpeed, 0.85f, 1.0f, 1.15f}, level);
    // Fewer bots at the start leave more to eat and fewer to run from; more
    // than one extra and the first grazing strips the map. A battle's field
    // shrinks by three on a fresh install, so that a player who hunts can end
    // one by eating every bot.
    d.classicBots = Count(bots(tables.enemyCount, 2, 4), level);
    d.battleBots = Count(bots(tables.battleEnemyCount, 3, 4), level);
    // The grace is what a newcomer needs most, and it costs a player who runs
    // from bots nothing: on a fresh install no bot hunts in the first real
    // minute (the match clock runs at double speed).
    d.godModeTime = At({kSoftestGrace, 120.0f, 40.0f, 30.0f}, level);
    // A classic field that grows more slowly late in the match: the lowest
    // share of props standing comes in the last half minute of a long match,
    // when the bots added since the start graze with the grown player.
    const float respawn = tables.createEnemyAgainCD;
    d.respawnPeriod = At({respawn + 20, respawn + 15, respawn, respawn - 5}, level);
    // A battle ends when one character passes the last threshold or the bots
    // are gone. A hunter on a fresh install passed the threshold with one bot
    // of four left in twice as many battles as it ate all four: the last one
    // grazed out of sight. A wider view shows it across the map, so more
    // battles end with every bot eaten.
    d.battleWiderView = At({kFirstWiderView, kFirstWiderView, 0.0f, 0.0f}, level);
    return d;
}

const MatchDifficulty& MatchDifficulty::Current() { return Built(); }

const MatchDifficulty& MatchDifficulty::Begin() {
    Built() = For(Difficulty::Level(), ClassicTables::Get());
    return Built();
}

void MatchDifficulty::Install() {
    MatchEvents::matchEnded.Add(Delegate<const MatchResult&>::Bind<&OnMatchEnded>());
}
