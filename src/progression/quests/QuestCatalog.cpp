#include "progression/quests/QuestCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "progression/heroes/HeroNames.h"

namespace {
using nlohmann::json;

std::shared_ptr<DailyQuest> Fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return nullptr;
}

std::shared_ptr<DailyQuest> ReadQuest(const json& j, std::string& why) {
    if (!j.is_object()) return Fail(why, "not an object");
    auto q = std::make_shared<DailyQuest>();
    const auto type = ParseQuestType(j.value("type", std::string{}));
    if (!type) return Fail(why, "unknown type");
    q->questType = *type;
    for (const char* field : {"needed", "reward"})
        if (!j.contains(field) || !j[field].is_number_integer())
            return Fail(why, std::string("no whole number \"") + field + "\"");
    q->needed = j["needed"].get<std::int32_t>();
    q->reward = j["reward"].get<std::int32_t>();
    if (q->questType == QuestType::PlayGamesWithHero || j.contains("hero")) {
        const auto hero = HeroNames::ParseDinoType(j.value("hero", std::string{}));
        if (!hero) return Fail(why, "unknown hero");
        q->hero = *hero;
    }
    if (q->questType == QuestType::DestroyProps || j.contains("prop")) {
        const auto prop = HeroNames::ParseObjectType(j.value("prop", std::string{}));
        if (!prop) return Fail(why, "unknown prop");
        q->prop = *prop;
    }
    q->neededToday = q->needed;
    return q;
}

QuestCatalog::List ReadList(const json& root, const char* name) {
    QuestCatalog::List list;
    if (!root.contains(name)) return list;
    if (!root[name].is_array()) {
        Log::Error("QuestCatalog: \"{}\" is not a list", name);
        return list;
    }
    std::size_t i = 0;
    for (const json& entry : root[name]) {
        std::string why;
        if (auto q = ReadQuest(entry, why)) {
            list.push_back(std::move(q));
        } else {
            Log::Error("QuestCatalog: {}[{}] left out: {}", name, i, why);
        }
        ++i;
    }
    return list;
}
}  // namespace

QuestCatalog QuestCatalog::Parse(std::string_view text) {
    QuestCatalog c;
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error("QuestCatalog: the quest definitions are not a JSON object");
        return c;
    }
    c.firstDayQuests = ReadList(root, "firstDayQuests");
    c.secondDayQuests = ReadList(root, "secondDayQuests");
    c.thirdDayQuests = ReadList(root, "thirdDayQuests");
    c.dailyQuests = ReadList(root, "dailyQuests");
    return c;
}

QuestCatalog QuestCatalog::LoadDefault() {
    const auto text = Resources::LoadText(kResource);
    if (!text) {
        Log::Error("QuestCatalog: no quest definitions at \"{}\"", kResource);
        return {};
    }
    return Parse(*text);
}
