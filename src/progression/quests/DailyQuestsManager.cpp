#include "progression/quests/DailyQuestsManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "progression/wallet/Prefs.h"

using namespace platform;

void DailyQuestsManager::UpdateInstanceProgress() {
    if (DailyQuestsManager* quests = instance()) quests->UpdateQuestsProgress();
}

void DailyQuestsManager::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
    instance_ = this;
    // One entry however many managers come and go: only the latest instance counts.
    GamePlayDataCollector::onPlayedGameCounted.Remove(Delegate<>::Bind<&UpdateInstanceProgress>());
    GamePlayDataCollector::onPlayedGameCounted.Add(Delegate<>::Bind<&UpdateInstanceProgress>());
    if (firstDayQuests.empty() && secondDayQuests.empty() && thirdDayQuests.empty() && dailyQuests.empty()) {
        QuestCatalog c = QuestCatalog::LoadDefault();
        firstDayQuests = std::move(c.firstDayQuests);
        secondDayQuests = std::move(c.secondDayQuests);
        thirdDayQuests = std::move(c.thirdDayQuests);
        dailyQuests = std::move(c.dailyQuests);
    }
    // Until a day's quests are set the slots hold blank quests of their own:
    // of no type, so they count nothing, show no text and never finish.
    for (auto& slot : todayQuests) {
        if (slot) continue;
        slot = std::make_shared<DailyQuest>();
        slot->questType = static_cast<QuestType>(-1);
    }
}

void DailyQuestsManager::Start() { SetUpDay(); }

void DailyQuestsManager::SetUpDay() {
    if (daySet_) return;
    daySet_ = true;
    const DateTime now = DateTime::Now();
    Prefs::setFirstOpenTime(now.Date());
    // The day's starting values are read from the statistics, so they must be
    // the stored ones even if no collector has been enabled yet.
    GamePlayDataCollector::EnsureLoaded();
    if (PlayerPrefs::GetInt(kTodayKey, 0) != now.Day()) {
        SetQuestsForToday();
    } else if (LoadTodaysQuests()) {
        LoadQuestProgress();
    }
}

int DailyQuestsManager::DayOfPlay() {
    const double days = DateTime::Now().SecondsSince(Prefs::FirstOpenTime()) / 86'400.0;
    return static_cast<int>(std::trunc(days));
}

void DailyQuestsManager::UpdateQuestsProgress() {
    for (int i = 0; i < kSlots; ++i) {
        DailyQuest& q = *todayQuests[static_cast<std::size_t>(i)];
        q.UpdateProgress();
        PlayerPrefs::SetInt(ProgressKey(i), q.current);
    }
}

void DailyQuestsManager::CopyFixedList(int day) {
    const QuestCatalog::List* list = day == 0   ? &firstDayQuests
                                     : day == 1 ? &secondDayQuests
                                                : &thirdDayQuests;
    const std::size_t n = std::min<std::size_t>(list->size(), kSlots);
    for (std::size_t i = 0; i < n; ++i) todayQuests[i] = (*list)[i];
}

void DailyQuestsManager::SetQuestsForToday() {
    PlayerPrefs::SetInt(kTodayKey, DateTime::Now().Day());
    for (int i = 0; i < kSlots; ++i) {
        DailyQuest& q = *todayQuests[static_cast<std::size_t>(i)];
        q.questIndex = i;
        q.setCanClaim(false);
        q.setClaimed(false);
        PlayerPrefs::DeleteKey(ProgressKey(i));
        PlayerPrefs::DeleteKey(TodayQuestKey(i));
        PlayerPrefs::DeleteKey(StartKey(i));
    }

    const int day = DayOfPlay();
    if (day >= 0 && day <= 2) {
        CopyFixedList(day);
    } else if (day > 2) {
        // Five different quests in the order drawn. A pool smaller than five
        // fills what it can and leaves the remaining slots as they were.
        const int pool = static_cast<int>(dailyQuests.size());
        const int wanted = std::min(kSlots, pool);
        if (wanted < kSlots) Log::Warning("DailyQuestsManager: the quest pool has only {} quests", pool);
        std::vector<int> drawn;
        while (static_cast<int>(drawn.size()) < wanted) {
            const int index = Random::Range(0, pool);
            if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) drawn.push_back(index);
        }
        for (int i = 0; i < wanted; ++i) {
            todayQuests[static_cast<std::size_t>(i)] =
                dailyQuests[static_cast<std::size_t>(drawn[static_cast<std::size_t>(i)])];
            PlayerPrefs::SetInt(TodayQuestKey(i), drawn[static_cast<std::size_t>(i)]);
        }
    }

    for (int i = 0; i < kSlots; ++i) {
        DailyQuest& q = *todayQuests[static_cast<std::size_t>(i)];
        q.SetNeededAndCurrent();
        q.questIndex = i;
        PlayerPrefs::SetInt(StartKey(i), q.currentProgressAlready);
    }
}

bool DailyQuestsManager::LoadTodaysQuests() {
    const int day = DayOfPlay();
    if (day >= 0 && day <= 2) {
        CopyFixedList(day);
    } else if (day > 2) {
        for (int i = 0; i < kSlots; ++i) {
            const int index = PlayerPrefs::GetInt(TodayQuestKey(i), 0);
            if (index < 0 || index >= static_cast<int>(dailyQuests.size())) {
                Log::Error("DailyQuestsManager: stored quest {} of slot {} is not in the pool of {}", index,
                           i, dailyQuests.size());
                return false;
            }
            todayQuests[static_cast<std::size_t>(i)] = dailyQuests[static_cast<std::size_t>(index)];
        }
    }

    // The day's starting values. A save from before they were kept has only the
    // progress: start from the statistic less that progress, which keeps it.
    for (int i = 0; i < kSlots; ++i) {
        DailyQuest& q = *todayQuests[static_cast<std::size_t>(i)];
        q.neededToday = q.needed;
        const auto stat = q.Statistic();
        if (PlayerPrefs::HasKey(StartKey(i))) {
            q.currentProgressAlready = PlayerPrefs::GetInt(StartKey(i), 0);
        } else if (stat) {
            q.currentProgressAlready = GamePlayData::Sub(*stat, PlayerPrefs::GetInt(ProgressKey(i), 0));
            PlayerPrefs::SetInt(StartKey(i), q.currentProgressAlready);
        }
    }
    return true;
}

void DailyQuestsManager::LoadQuestProgress() {
    for (int i = 0; i < kSlots; ++i) {
        DailyQuest& q = *todayQuests[static_cast<std::size_t>(i)];
        q.questIndex = i;
        if (PlayerPrefs::HasKey(ProgressKey(i))) {
            q.current = PlayerPrefs::GetInt(ProgressKey(i), 0);
        } else {
            PlayerPrefs::SetInt(ProgressKey(i), q.current);
        }
    }
}
