#include "progression/quests/QuestCatalog.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/text/JsonNumber.h"
#include "progression/heroes/HeroNames.h"

using namespace platform;

namespace {
using nlohmann::json;

std::shared_ptr<DailyQuest> Fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return nullptr;
}

// A text field: absent reads as empty, anything else than a text is refused.
bool TextField(const json& j, const char* field, std::string& out, std::string& why) {
    const auto it = j.find(field);
    if (it == j.end()) return true;
    if (!it->is_string()) {
        why = std::string(field) + ": expected a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool WholeField(const json& j, const char* field, std::int32_t lowest, std::int32_t& out, std::string& why) {
    const auto it = j.find(field);
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (it == j.end() || !it->is_number_integer()) {
        why = std::string(field) + ": expected a whole number";
        return false;
    }
    const auto v = JsonNumber::Whole(*it, lowest, highest);
    if (!v) {
        why = std::string(field) + ": must be from " + std::to_string(lowest) + " to " +
              std::to_string(highest);
        return false;
    }
    out = static_cast<std::int32_t>(*v);
    return true;
}

std::shared_ptr<DailyQuest> ReadQuest(const json& j, std::string& why) {
    if (!j.is_object()) return Fail(why, "expected an object");
    auto q = std::make_shared<DailyQuest>();
    std::string typeName, heroName, propName;
    if (!TextField(j, "type", typeName, why) || !TextField(j, "hero", heroName, why) ||
        !TextField(j, "prop", propName, why))
        return nullptr;
    const auto type = ParseQuestType(typeName);
    if (!type) return Fail(why, "type: unknown quest type");
    q->questType = *type;
    // A quest needs at least one step to finish; rewards are never negative.
    if (!WholeField(j, "needed", 1, q->needed, why) || !WholeField(j, "reward", 0, q->reward, why))
        return nullptr;
    if (q->questType == QuestType::PlayGamesWithHero || j.contains("hero")) {
        const auto hero = HeroNames::ParseDinoType(heroName);
        if (!hero) return Fail(why, "hero: unknown hero");
        q->hero = *hero;
    }
    if (q->questType == QuestType::DestroyProps || j.contains("prop")) {
        const auto prop = HeroNames::ParseObjectType(propName);
        if (!prop) return Fail(why, "prop: unknown prop");
        q->prop = *prop;
    }
    q->neededToday = q->needed;
    return q;
}

QuestCatalog::List ReadList(const json& root, const char* name) {
    QuestCatalog::List list;
    if (!root.contains(name)) return list;
    if (!root[name].is_array()) {
        Log::Error("QuestCatalog: {}: {}: expected a list", QuestCatalog::kResource, name);
        return list;
    }
    std::size_t i = 0;
    for (const json& entry : root[name]) {
        std::string why;
        if (auto q = ReadQuest(entry, why)) {
            list.push_back(std::move(q));
        } else {
            Log::Error("QuestCatalog: {}: {}[{}]: {}; quest left out", QuestCatalog::kResource, name, i, why);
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
