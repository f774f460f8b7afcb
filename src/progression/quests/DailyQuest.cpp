#include "progression/quests/DailyQuest.h"

#include <fmt/format.h>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

namespace {
std::string Key(std::int32_t slot, const char* suffix) { return std::to_string(slot) + suffix; }
}  // namespace

bool DailyQuest::CanClaim() const { return PlayerPrefs::GetInt(Key(questIndex, kCanClaimSuffix), 0) == 1; }
void DailyQuest::setCanClaim(bool on) const {
    PlayerPrefs::SetInt(Key(questIndex, kCanClaimSuffix), on ? 1 : 0);
}
bool DailyQuest::Claimed() const { return PlayerPrefs::GetInt(Key(questIndex, kClaimedSuffix), 0) == 1; }
void DailyQuest::setClaimed(bool on) const {
    PlayerPrefs::SetInt(Key(questIndex, kClaimedSuffix), on ? 1 : 0);
}

std::optional<std::int32_t> DailyQuest::Statistic() const {
    switch (questType) {
        case QuestType::PlayGames:
            return GamePlayDataCollector::GetGamesPlayedAnyTypeAnyHero();
        case QuestType::PlayGamesWithHero: {
            const auto* d = GamePlayDataCollector::gamePlayData().playerData.Find(hero);
            return d ? d->gamesPlayedOnAnyMapAndAnyMode : 0;
        }
        case QuestType::PlayNormal:
            return GamePlayDataCollector::GetGameModePlayed(GameMode::normal);
        case QuestType::PlayBattle:
            return GamePlayDataCollector::GetGameModePlayed(GameMode::battle);
        case QuestType::KillAnyEnemyAnyHero:
            return GamePlayDataCollector::GetEnemiesKilledAnyTypeAnyHero();
        case QuestType::DestroyProps:
            return GamePlayDataCollector::GetPropsDestroyed(prop);
    }
    return std::nullopt;
}

void DailyQuest::SetNeededAndCurrent() {
    neededToday = needed;
    if (const auto s = Statistic()) {
        currentProgressAlready = *s;
        current = 0;
    }
}

void DailyQuest::UpdateProgress() {
    if (const auto s = Statistic()) current = GamePlayData::Sub(*s, currentProgressAlready);
    Log::Info("Quest number {}, progress: {}/{}", questIndex, current, needed);
    if (Completed()) setCanClaim(true);
}

std::string DailyQuest::GetQuestText() {
    if (current > needed) current = needed;
    switch (questType) {
        case QuestType::PlayGames:
            return fmt::format("Play {}/{} games", current, needed);
        case QuestType::PlayGamesWithHero:
            return fmt::format("Play {}/{} games with {}", current, needed, ToString(hero));
        case QuestType::PlayNormal:
            return fmt::format("Play {}/{} games on Classic Mode", current, needed);
        case QuestType::PlayBattle:
            return fmt::format("Play {}/{} games on Battle Royale Mode", current, needed);
        case QuestType::KillAnyEnemyAnyHero:
            return fmt::format("Eat {}/{} enemies", current, needed);
        case QuestType::DestroyProps:
            return fmt::format("Eat {}/{} {}", current, needed, ToString(prop));
    }
    return {};
}
