// The process-wide gameplay statistics and the component that loads them.
// The store itself is static: it is made on first use and lives until the
// process ends. The component survives scene loads and reloads the stored
// text every time it is enabled.
//
// Match code reports into it (the hero is always the selected one, see
// CharacterSelector::CurrentHero):
//   a bot eaten by the player   EnemyData answers "YouAreEaten"
//   a prop eaten by the player  DataPrefs::ObjectEaten(kind), then ObjectsDestroyed(hero, kind)
//   the game-over screen        AddPlayedGameCounter(hero, map, mode), then Save()
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "progression/stats/GamePlayData.h"

class GamePlayDataCollector : public platform::Component {
public:
    static constexpr std::string_view kPrefsKey = "gameplaydata_liketextfile";

    // Raised with the hero's new games count after every counted match.
    static inline platform::CallbackList<std::int32_t> onGamesPlayedOnAnyMapAndAnyMode;
    // Raised after every counted match, once the counters above have moved
    // (today's quests recompute their progress from it).
    static inline platform::CallbackList<> onPlayedGameCounted;

    static GamePlayData& gamePlayData();

    static void EnemyKilled(DinoType player, DinoType enemy);
    static void ObjectsDestroyed(DinoType player, ObjectType objectType);
    // Counts a finished match, then raises onPlayedGameCounted.
    static void AddPlayedGameCounter(DinoType player, int currentMap, int currentMode);

    static std::int32_t GetEnemiesKilledByType(DinoType enemyType);
    static std::int32_t GetEnemiesKilledAnyTypeAnyHero();
    static std::int32_t GetPropsDestroyed(ObjectType prop);
    static std::int32_t GetGamesPlayedAnyTypeAnyHero();
    static std::int32_t GetGameModePlayed(GameMode gameMode);
    static std::int32_t GetMapPlayedCountByMapType(Map map);

    // Reads the stored text over the store (nothing when the key is absent).
    // A bad line ends the load and is logged; earlier lines stay applied.
    static void Load();
    static void Save();
    // Loads unless a load has already run in this process.
    static void EnsureLoaded();

    // Back to a fresh install's contents (tests and a data reset).
    static void ResetStore();

protected:
    void Awake() override;
    void OnEnable() override { Load(); }

private:
    static inline bool loaded_ = false;
};
