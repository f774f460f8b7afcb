#include "progression/ProgressReport.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/EnumValues.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/system/Application.h"
#include "platform/system/DateTime.h"
#include "progression/achievements/GamePlayAchievements.h"
#include "progression/heroes/CharacterSelector.h"
#include "progression/quests/DailyQuestsManager.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "progression/stats/GamePlayDataText.h"
#include "progression/wallet/CurrencyController.h"
#include "progression/wallet/Prefs.h"

using namespace platform;

namespace {
using nlohmann::ordered_json;

ordered_json Heroes() {
    ordered_json unlocked = ordered_json::array();
    ordered_json skins = ordered_json::object();
    for (DinoType type : EnumValues::heroes) {
        const Dinosaur hero(type, 0);
        if (hero.unlocked()) unlocked.push_back(hero.name());
        ordered_json list = ordered_json::array();
        for (int skin = 0; skin <= 4; ++skin)
            if (skin == 0 || skin == 4 || PlayerPrefs::HasKey(hero.SkinKey(skin))) list.push_back(skin);
        skins[hero.name()] = std::move(list);
    }
    return {{"unlockedHeroes", std::move(unlocked)}, {"unlockedSkins", std::move(skins)}};
}

ordered_json Statistics() {
    GamePlayData data;
    ordered_json out;
    if (PlayerPrefs::HasKey(GamePlayDataCollector::kPrefsKey)) {
        std::string error;
        if (!GamePlayDataText::Read(PlayerPrefs::GetString(GamePlayDataCollector::kPrefsKey), data, &error))
            out["loadError"] = error;
    }
    out["gamesPlayed"] = data.GetGamesPlayedAnyTypeAnyHero();
    out["enemiesEaten"] = data.GetEnemiesKilledAnyTypeAnyHero();
    std::int32_t props = 0;
    ordered_json byBot, byProp, byMode, byMap, byHero;
    for (DinoType t : EnumValues::heroes) byBot[ToString(t)] = data.GetEnemiesKilledByType(t);
    for (ObjectType t : EnumValues::objectTypes) {
        if (t == ObjectType::None) continue;
        byProp[ToString(t)] = data.GetPropsDestroyed(t);
        props = GamePlayData::Add(props, data.GetPropsDestroyed(t));
    }
    out["propsEaten"] = props;
    for (GameMode m : {GameMode::normal, GameMode::battle}) byMode[ToString(m)] = data.GetGameModePlayed(m);
    for (Map m : EnumValues::maps)
        if (m != Map::None) byMap[ToString(m)] = data.GetMapPlayedCountByMapType(m);
    for (DinoType t : EnumValues::heroes) {
        const GamePlayData::Data* d = data.playerData.Find(t);
        byHero[ToString(t)] = {{"games", d->gamesPlayedOnAnyMapAndAnyMode},
                               {"enemiesEaten", d->totalEnemiesKilledByThisHero},
                               {"propsEaten", d->totalObjectsDestroyed}};
    }
    out["enemiesEatenByType"] = std::move(byBot);
    out["propsEatenByKind"] = std::move(byProp);
    out["gamesByMode"] = std::move(byMode);
    out["gamesByMap"] = std::move(byMap);
    out["byHero"] = std::move(byHero);
    return out;
}

// The quests as the game would put them back on a start today, with the
// stored progress. Quests set on another day are reported as they were left;
// the next start replaces them.
ordered_json Quests() {
    ordered_json out;
    const bool set =
        PlayerPrefs::HasKey(DailyQuestsManager::kTodayKey) && PlayerPrefs::HasKey(Prefs::kFirstOpenTimeKey);
    out["setOnDayOfMonth"] = PlayerPrefs::GetInt(DailyQuestsManager::kTodayKey, 0);
    out["upToDate"] = set && PlayerPrefs::GetInt(DailyQuestsManager::kTodayKey, 0) == DateTime::Now().Day();
    out["quests"] = ordered_json::array();
    if (!set) return out;

    const int day = DailyQuestsManager::DayOfPlay();
    out["dayOfPlay"] = day;
    const QuestCatalog c = QuestCatalog::LoadDefault();
    const QuestCatalog::List* fixed = day == 0   ? &c.firstDayQuests
                                      : day == 1 ? &c.secondDayQuests
                                      : day == 2 ? &c.thirdDayQuests
                                                 : nullptr;
    for (int i = 0; i < DailyQuestsManager::kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        std::shared_ptr<DailyQuest> q;
        if (fixed && slot < fixed->size()) q = (*fixed)[slot];
        if (!fixed && day > 2) {
            const int index = PlayerPrefs::GetInt(DailyQuestsManager::TodayQuestKey(i), 0);
            if (index >= 0 && index < static_cast<int>(c.dailyQuests.size()))
                q = c.dailyQuests[static_cast<std::size_t>(index)];
        }
        if (!q) continue;
        q->questIndex = i;
        q->current = PlayerPrefs::GetInt(DailyQuestsManager::ProgressKey(i), 0);
        ordered_json j{{"slot", i}, {"type", ToString(q->questType)}};
        if (q->hero != DinoType::None) j["hero"] = ToString(q->hero);
        if (q->prop != ObjectType::None) j["prop"] = ToString(q->prop);
        j["needed"] = q->needed;
        j["current"] = q->current;
        j["text"] = q->GetQuestText();
        j["reward"] = q->reward;
        j["canClaim"] = q->CanClaim();
        j["claimed"] = q->Claimed();
        out["quests"].push_back(std::move(j));
    }
    return out;
}
std::string UtcText(std::int64_t unixSeconds) {
    const DateTime t = DateTime::FromUnixSeconds(static_cast<double>(unixSeconds));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.Year(), t.Month(), t.Day(), t.Hour(),
                       t.Minute(), t.Second());
}

// What the game-services books of this data folder hold, in the order of the
// game's own table: the unlocked achievements (with how many unlock reports
// the service received for each) and the leaderboards that have a score.
ordered_json GameServicesBooks() {
    ordered_json out;
    const auto book =
        GameServicesBook::OpenExisting(Application::PersistentDataPath() / GameServicesBook::kFileName);
    const GamePlayAchievements table = GamePlayAchievements::LoadDefault();
    const auto account = book ? book->account() : std::nullopt;
    out["signedInAs"] = account ? ordered_json(account->displayName) : ordered_json(nullptr);
    ordered_json unlocked = ordered_json::array();
    for (const auto& row : table.achievements) {
        const auto state = book ? book->Achievement(row.googleID) : std::nullopt;
        if (!state || !state->unlockedAt) continue;
        unlocked.push_back({{"id", row.googleID},
                            {"name", row.comment},
                            {"unlockedAt", UtcText(*state->unlockedAt)},
                            {"unlockReports", state->unlockReports}});
    }
    out["achievementsUnlocked"] = unlocked.size();
    out["achievementsTotal"] = table.achievements.size();
    out["achievements"] = std::move(unlocked);
    ordered_json boards = ordered_json::array();
    for (const auto& row : table.leaderboards) {
        if (!book) break;
        const auto board = book->Leaderboard(row.googleID);
        if (!board.best) continue;
        ordered_json scores = ordered_json::array();
        for (const auto& score : board.history) scores.push_back(score.value);
        boards.push_back({{"id", row.googleID},
                          {"hero", ToString(row.heroType)},
                          {"best", board.best->value},
                          {"bestAt", UtcText(board.best->at)},
                          {"scores", std::move(scores)}});
    }
    out["leaderboards"] = std::move(boards);
    return out;
}
}  // namespace

std::string ProgressReport::ToJson() {
    ordered_json j;
    j["wallet"] = CurrencyController::StoredBalance();
    j["lifetimeEarned"] = Prefs::TotalPlayerEarnedCurrency();
    j["selectedHero"] = ToString(CharacterSelector::CurrentHero());
    j.update(Heroes());
    j["statistics"] = Statistics();
    j["dailyQuests"] = Quests();
    j["gameServices"] = GameServicesBooks();
    return j.dump(2);
}
