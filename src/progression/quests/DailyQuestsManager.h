// Chooses the five quests of the day and tracks them. Kept across scenes;
// the last one created is the instance the statistics report to.
//
// Days: the first three calendar days of play (counted from "FirstOpenTime")
// take the fixed lists, later days draw five different quests from the pool.
// A day is recognised by its day of the month alone ("Today").
//
// Progress is today's: each slot keeps the statistic's value at the day's
// start under "Quest start <slot>", beside "Quest progress <slot>", so that a
// restart on the same day picks the day up where it was instead of counting
// the whole lifetime as today's progress.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "progression/quests/QuestCatalog.h"

class DailyQuestsManager : public platform::Component {
public:
    static constexpr int kSlots = 5;
    static constexpr std::string_view kTodayKey = "Today";
    static std::string TodayQuestKey(int slot) { return "Today quest " + std::to_string(slot); }
    static std::string ProgressKey(int slot) { return "Quest progress " + std::to_string(slot); }
    static std::string StartKey(int slot) { return "Quest start " + std::to_string(slot); }

    static DailyQuestsManager* instance() { return instance_.get(); }

    // Authored content; when all four are empty on creation they are read
    // from the quests asset.
    QuestCatalog::List firstDayQuests, secondDayQuests, thirdDayQuests, dailyQuests;
    // Today's quests: the authored objects themselves, one per slot.
    std::array<std::shared_ptr<DailyQuest>, kSlots> todayQuests;

    // Whole days since the first day of play: 0 on that day, negative when the
    // clock was set back before it.
    static int DayOfPlay();

    // Sets the day's quests up (new day) or loads them (same day); runs once.
    // The first frame does it, or whoever needs today's quests sooner.
    void SetUpDay();

    // After every finished match: recompute and store each slot's progress.
    void UpdateQuestsProgress();
    // A new day: reset the claim state and fill the slots.
    void SetQuestsForToday();
    // The same day after a restart: the day's quests again, with their
    // starting values. False (logged) when a stored pool index is bad.
    bool LoadTodaysQuests();
    void LoadQuestProgress();

protected:
    void Awake() override;
    void Start() override;

private:
    void CopyFixedList(int day);
    static void UpdateInstanceProgress();
    static inline platform::Ref<DailyQuestsManager> instance_;
    bool daySet_ = false;
};
