#include "progression/achievements/GamePlayAchievements.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "game/EnumValues.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "progression/heroes/HeroNames.h"

using namespace platform;

namespace {
using nlohmann::json;

template <typename Enum, std::size_t N>
std::optional<Enum> ByName(const std::array<Enum, N>& values, std::string_view name) {
    for (Enum v : values)
        if (ToString(v) == name) return v;
    return std::nullopt;
}

// Reads an optional enumeration member; false when present but unknown.
template <typename Enum, typename Parse>
bool ReadEnum(const json& row, const char* field, Enum& out, Parse parse) {
    if (!row.contains(field)) return true;
    if (!row[field].is_string()) return false;
    const auto value = parse(row[field].get<std::string>());
    if (!value) return false;
    out = *value;
    return true;
}

std::optional<DinoType> Dino(std::string_view name) {
    return name == "None" ? std::optional(DinoType::None) : HeroNames::ParseDinoType(name);
}
std::optional<Map> MapNamed(std::string_view name) { return ByName(EnumValues::maps, name); }
std::optional<GameMode> ModeNamed(std::string_view name) { return ByName(EnumValues::gameModes, name); }

std::optional<GamePlayAchievements::Achievement> ReadAchievement(const json& row, std::string& why) {
    GamePlayAchievements::Achievement a;
    if (!row.is_object()) return why = "not an object", std::nullopt;
    const auto type = ParseAchievementType(row.value("achievementType", std::string{}));
    if (!type) return why = "unknown achievementType", std::nullopt;
    a.achievementType = *type;
    if (!ReadEnum(row, "enemyType", a.enemyType, Dino) || !ReadEnum(row, "heroType", a.heroType, Dino) ||
        !ReadEnum(row, "map", a.map, MapNamed) || !ReadEnum(row, "gameMode", a.gameMode, ModeNamed))
        return why = "unknown bot type, hero, map or mode", std::nullopt;
    if (!row.contains("targetCount") || !row["targetCount"].is_number_integer())
        return why = "no whole-number targetCount", std::nullopt;
    a.targetCount = row["targetCount"].get<std::int32_t>();
    a.comment = row.value("comment", std::string{});
    a.googleID = row.value("googleID", std::string{});
    a.iosID = row.value("iosID", std::string{});
    if (a.googleID.empty()) return why = "no googleID", std::nullopt;
    return a;
}

std::optional<GamePlayAchievements::Leaderboard> ReadLeaderboard(const json& row, std::string& why) {
    GamePlayAchievements::Leaderboard b;
    if (!row.is_object()) return why = "not an object", std::nullopt;
    if (!ReadEnum(row, "heroType", b.heroType, Dino)) return why = "unknown heroType", std::nullopt;
    b.googleID = row.value("googleID", std::string{});
    b.iosID = row.value("iosID", std::string{});
    if (b.googleID.empty()) return why = "no googleID", std::nullopt;
    return b;
}

template <typename Row, typename Read>
void ReadRows(const json& root, const char* name, std::vector<Row>& out, Read read) {
    if (!root.contains(name) || !root[name].is_array()) {
        Log::Error("GamePlayAchievements: no \"{}\" list", name);
        return;
    }
    std::size_t i = 0;
    for (const json& row : root[name]) {
        std::string why;
        try {
            if (auto r = read(row, why))
                out.push_back(std::move(*r));
            else
                Log::Error("GamePlayAchievements: {}[{}] left out: {}", name, i, why);
        } catch (const json::exception& e) {  // a name or id of the wrong type
            Log::Error("GamePlayAchievements: {}[{}] left out: {}", name, i, e.what());
        }
        ++i;
    }
}
}  // namespace

GamePlayAchievements GamePlayAchievements::Parse(std::string_view text) {
    GamePlayAchievements table;
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error("GamePlayAchievements: the definitions are not a JSON object");
        return table;
    }
    ReadRows(root, "achievements", table.achievements, ReadAchievement);
    ReadRows(root, "leaderboards", table.leaderboards, ReadLeaderboard);
    return table;
}

GamePlayAchievements GamePlayAchievements::LoadDefault() {
    const auto text = Resources::LoadText(kResource);
    if (!text) {
        Log::Error("GamePlayAchievements: no definitions at \"{}\"", kResource);
        return {};
    }
    return Parse(*text);
}

std::vector<GameServicesIds> GamePlayAchievements::AllIds() const {
    std::vector<GameServicesIds> ids;
    for (const auto& a : achievements) ids.push_back({a.googleID, a.iosID});
    return ids;
}
