#include "progression/stats/GamePlayDataCollector.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/stats/GamePlayDataText.h"

using namespace platform;

GamePlayData& GamePlayDataCollector::gamePlayData() {
    static GamePlayData data;
    return data;
}

void GamePlayDataCollector::EnemyKilled(DinoType player, DinoType enemy) {
    auto& d = gamePlayData().RecordOf(player);
    auto& n = d.enemiesKilledByType[enemy];
    n = GamePlayData::Add(n, 1);
    d.totalEnemiesKilledByThisHero = GamePlayData::Add(d.totalEnemiesKilledByThisHero, 1);
}

void GamePlayDataCollector::ObjectsDestroyed(DinoType player, ObjectType objectType) {
    auto& d = gamePlayData().RecordOf(player);
    auto& n = d.objectsDestroyed[objectType];
    n = GamePlayData::Add(n, 1);
    d.totalObjectsDestroyed = GamePlayData::Add(d.totalObjectsDestroyed, 1);
}

void GamePlayDataCollector::AddPlayedGameCounter(DinoType player, int currentMap, int currentMode) {
    auto& d = gamePlayData().RecordOf(player);
    d.gamesPlayedOnAnyMapAndAnyMode = GamePlayData::Add(d.gamesPlayedOnAnyMapAndAnyMode, 1);
    auto& n = d.mapData[static_cast<Map>(currentMap)][static_cast<GameMode>(currentMode)];
    n = GamePlayData::Add(n, 1);
    onGamesPlayedOnAnyMapAndAnyMode.Raise(d.gamesPlayedOnAnyMapAndAnyMode);
    onPlayedGameCounted.Raise();
}

std::int32_t GamePlayDataCollector::GetEnemiesKilledByType(DinoType enemyType) {
    return gamePlayData().GetEnemiesKilledByType(enemyType);
}
std::int32_t GamePlayDataCollector::GetEnemiesKilledAnyTypeAnyHero() {
    return gamePlayData().GetEnemiesKilledAnyTypeAnyHero();
}
std::int32_t GamePlayDataCollector::GetPropsDestroyed(ObjectType prop) {
    return gamePlayData().GetPropsDestroyed(prop);
}
std::int32_t GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero() {
    return gamePlayData().GetGamesPlayedAnyTypeAnyHero();
}
std::int32_t GamePlayDataCollector::GetGameModePlayed(GameMode gameMode) {
    return gamePlayData().GetGameModePlayed(gameMode);
}
std::int32_t GamePlayDataCollector::GetMapPlayedCountByMapType(Map map) {
    return gamePlayData().GetMapPlayedCountByMapType(map);
}

void GamePlayDataCollector::Load() {
    loaded_ = true;
    if (!PlayerPrefs::HasKey(kPrefsKey)) return;
    std::string error;
    if (!GamePlayDataText::Read(PlayerPrefs::GetString(kPrefsKey), gamePlayData(), &error))
        Log::Error("GamePlayDataCollector: statistics load stopped at {}", error);
}

void GamePlayDataCollector::Save() {
    PlayerPrefs::SetString(kPrefsKey, GamePlayDataText::Write(gamePlayData()));
}

void GamePlayDataCollector::EnsureLoaded() {
    if (!loaded_) Load();
}

void GamePlayDataCollector::ResetStore() {
    gamePlayData() = GamePlayData{};
    loaded_ = false;
}

void GamePlayDataCollector::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }
