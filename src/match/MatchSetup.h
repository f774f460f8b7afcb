// What the classic and the battle controller do alike: spawning the player
// and the bots with the match's score tables, naming bots from the nickname
// list, counting matches played, and the restart through the fake lobby.
#pragma once
#include <string>
#include <vector>

#include "match/enemy.h"
#include "match/playerControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

class LoadingGameCanvasInGame;
class Text;

class MatchSetup {
public:
    // The "nicknames" text split at every line feed, nothing trimmed; a
    // missing list gives one empty name.
    static std::vector<std::string> LoadNicknames();

    // Bot i of count draws its name from its own slice of the list, so names
    // differ; with fewer names than bots every bot takes the first.
    static const std::string& SliceName(const std::vector<std::string>& names, int i, int count);

    // "TimesPlayedDino" climbs by 0.3 a match and stays at 3.
    static void AdvanceTimesPlayed();

    // A uniformly drawn entry of a non-empty list.
    template <typename T>
    static std::size_t Pick(const std::vector<T>& list) {
        return static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())));
    }

    template <typename Controller>
    static GameObject* SpawnPlayer(const Controller& c, Vec3 at, bool battle) {
        GameObject* go = Resources::Instantiate("Player", at);
        if (!go) return nullptr;
        if (auto* pc = go->GetComponent<playerControl>()) {
            pc->scoreAddCount = c.scoreAddCount;
            pc->scoreAddEnemyCount = c.scoreAddEnemyCount;
            pc->scoreLevelCount = c.scoreLevelCount;
            pc->cameraField = c.cameraField;
            pc->scaleNum = c.scaleNum;
            pc->isBattleMode = battle;
        }
        return go;
    }

    // One of the ten bot templates, drawn uniformly.
    template <typename Controller>
    static GameObject* SpawnBot(const Controller& c, Vec3 at) {
        const int k = Random::Range(0, 10);
        GameObject* go = Resources::Instantiate("enemy" + std::to_string(k), at);
        if (!go) return nullptr;
        if (auto* e = go->GetComponent<enemy>()) {
            e->scoreAddCount = c.scoreAddCount;
            e->scoreLevelCount = c.scoreLevelCount;
            e->scaleNum = c.scaleNum;
        }
        return go;
    }

    // The end of a match, both modes alike: the player stops (controller off,
    // no more scoring), the game-over screen opens, the score is shown and
    // credited, and the timer or counter text goes. Returns the score.
    static int CloseMatch(Component& controller, GameObject* player, GameObject* gameOverUI, Text* counter);
    // Adds this match's kills and props to the lifetime counters.
    static void StoreCounters(int eatenEnemies, int eatenObjects);

    // The factor on every bot's speed and on the walking animations.
    static float MoveSpeedMultiplier();

    // The loading panel, "Creating Lobby", the lobby sequence and OnLevelLoading.
    static void LoadGame(Component& owner);
    static LoadingGameCanvasInGame* LoadingPanel();
};
