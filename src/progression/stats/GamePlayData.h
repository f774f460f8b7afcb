// Lifetime gameplay statistics per hero: bots of each type eaten, props of each
// kind eaten, and matches finished per map and mode. The skin conditions, the
// daily quests and the achievements all read from here.
#pragma once
#include <cstdint>

#include "game/GameEnums.h"
#include "progression/stats/OrderedMap.h"

class GamePlayData {
public:
    struct Data {
        OrderedMap<DinoType, std::int32_t> enemiesKilledByType;
        std::int32_t totalEnemiesKilledByThisHero = 0;
        OrderedMap<ObjectType, std::int32_t> objectsDestroyed;
        std::int32_t totalObjectsDestroyed = 0;
        std::int32_t gamesPlayedOnAnyMapAndAnyMode = 0;
        OrderedMap<Map, OrderedMap<GameMode, std::int32_t>> mapData;

        // A zeroed record with an entry for every bot type and prop kind.
        static Data Fresh();
    };

    // One fresh record for every hero value, None included.
    GamePlayData();

    OrderedMap<DinoType, Data> playerData;

    // The record of a hero, made fresh when missing.
    Data& RecordOf(DinoType hero);

    // Sums over the enumeration values (heroes, bot types, maps; None
    // included); records and entries that do not exist count 0, and records
    // of hero numbers outside the enumeration are not visited.
    std::int32_t GetEnemiesKilledByType(DinoType enemyType) const;
    std::int32_t GetEnemiesKilledAnyTypeAnyHero() const;
    std::int32_t GetPropsDestroyed(ObjectType prop) const;
    std::int32_t GetGamesPlayedAnyTypeAnyHero() const;
    std::int32_t GetGameModePlayed(GameMode gameMode) const;
    std::int32_t GetMapPlayedCountByMapType(Map map) const;

    // Counters wrap like the 32-bit integers they are stored as instead of
    // overflowing into undefined behaviour.
    static std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
};
