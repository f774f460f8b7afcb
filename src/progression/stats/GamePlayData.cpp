#include "progression/stats/GamePlayData.h"

#include "game/EnumValues.h"

GamePlayData::Data GamePlayData::Data::Fresh() {
    Data d;
    for (DinoType t : EnumValues::dinoTypes) d.enemiesKilledByType[t] = 0;
    for (ObjectType t : EnumValues::objectTypes) d.objectsDestroyed[t] = 0;
    return d;
}

GamePlayData::GamePlayData() {
    for (DinoType hero : EnumValues::dinoTypes) playerData[hero] = Data::Fresh();
}

GamePlayData::Data& GamePlayData::RecordOf(DinoType hero) {
    if (Data* d = playerData.Find(hero)) return *d;
    return playerData[hero] = Data::Fresh();
}

namespace {
// Sums f(record) over the records of the enumeration's heroes that exist.
template <typename F>
std::int32_t SumOverHeroes(const OrderedMap<DinoType, GamePlayData::Data>& playerData, F f) {
    std::int32_t sum = 0;
    for (DinoType hero : EnumValues::dinoTypes)
        if (const GamePlayData::Data* d = playerData.Find(hero)) sum = GamePlayData::Add(sum, f(*d));
    return sum;
}

template <typename K>
std::int32_t Entry(const OrderedMap<K, std::int32_t>& map, K key) {
    const std::int32_t* n = map.Find(key);
    return n ? *n : 0;
}
}  // namespace

std::int32_t GamePlayData::GetEnemiesKilledByType(DinoType enemyType) const {
    return SumOverHeroes(playerData, [&](const Data& d) { return Entry(d.enemiesKilledByType, enemyType); });
}

std::int32_t GamePlayData::GetEnemiesKilledAnyTypeAnyHero() const {
    std::int32_t sum = 0;
    for (DinoType type : EnumValues::dinoTypes) sum = Add(sum, GetEnemiesKilledByType(type));
    return sum;
}

std::int32_t GamePlayData::GetPropsDestroyed(ObjectType prop) const {
    return SumOverHeroes(playerData, [&](const Data& d) { return Entry(d.objectsDestroyed, prop); });
}

std::int32_t GamePlayData::GetGamesPlayedAnyTypeAnyHero() const {
    return SumOverHeroes(playerData, [](const Data& d) { return d.gamesPlayedOnAnyMapAndAnyMode; });
}

std::int32_t GamePlayData::GetGameModePlayed(GameMode gameMode) const {
    return SumOverHeroes(playerData, [&](const Data& d) {
        std::int32_t sum = 0;
        for (Map map : EnumValues::maps)
            if (const auto* modes = d.mapData.Find(map)) sum = Add(sum, Entry(*modes, gameMode));
        return sum;
    });
}

std::int32_t GamePlayData::GetMapPlayedCountByMapType(Map map) const {
    return SumOverHeroes(playerData, [&](const Data& d) {
        const auto* modes = d.mapData.Find(map);
        return modes ? Add(Entry(*modes, GameMode::battle), Entry(*modes, GameMode::normal)) : 0;
    });
}
