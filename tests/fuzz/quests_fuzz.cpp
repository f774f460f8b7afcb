// The daily quests' definitions file.
#include "FuzzInput.h"
#include "progression/quests/QuestCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    const QuestCatalog c = QuestCatalog::Parse(AsText(data, size));
    for (const auto* list : {&c.firstDayQuests, &c.secondDayQuests, &c.thirdDayQuests, &c.dailyQuests})
        for (const auto& q : *list)
            if (q->needed < 1 || q->reward < 0) __builtin_trap();
    return 0;
}
