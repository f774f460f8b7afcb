#include "app/content/ClassicTables.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"
#include "platform/text/JsonNumber.h"

using namespace platform;

namespace {
// Table values are counts, seconds and scales: whole where the field is,
// never negative, far below where a float or an int stops being exact. A
// value outside that keeps the built-in one, with its key in the log.
constexpr double kLargest = 1e6;

template <typename T>
std::optional<T> Number(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T>) {
        const auto v = JsonNumber::Whole(j, 0, static_cast<std::int64_t>(kLargest));
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    } else {
        const auto v = JsonNumber::Finite(j, 0, kLargest);
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
}

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (auto v = Number<T>(*it)) {
        out = *v;
        return;
    }
    Log::Error("match/classic.json: {}: expected a number from 0 to 1000000; the built-in value stays", key);
}

template <typename T>
void Read(const nlohmann::json& j, const char* key, std::vector<T>& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    std::vector<T> values;
    for (const auto& e : it->is_array() ? *it : nlohmann::json::array())
        if (auto v = Number<T>(e)) values.push_back(*v);
    if (it->is_array() && !it->empty() && values.size() == it->size()) {
        out = std::move(values);
        return;
    }
    Log::Error(
        "match/classic.json: {}: expected a list of numbers from 0 to 1000000; the built-in list stays", key);
}
}  // namespace

const ClassicTables& ClassicTables::Get() {
    static const ClassicTables tables = [] {
        ClassicTables t;
        const auto text = Resources::LoadText("match/classic.json");
        if (!text) {
            Log::Warning("match/classic.json is missing; using the built-in tables");
            return t;
        }
        try {
            const auto j = nlohmann::json::parse(*text);
            Read(j, "scoreAddCount", t.scoreAddCount);
            Read(j, "scoreAddEnemyCount", t.scoreAddEnemyCount);
            Read(j, "scoreLevelCount", t.scoreLevelCount);
            Read(j, "cameraField", t.cameraField);
            Read(j, "scaleNum", t.scaleNum);
            Read(j, "timeGame", t.timeGame);
            Read(j, "enemyCount", t.enemyCount);
            Read(j, "battleEnemyCount", t.battleEnemyCount);
            Read(j, "createEnemyAgainCD", t.createEnemyAgainCD);
            Read(j, "countdownSeconds", t.countdownSeconds);
        } catch (const std::exception& e) {
            Log::Error(std::string("match/classic.json is unreadable, using the built-in tables: ") +
                       e.what());
            return ClassicTables{};
        }
        return t;
    }();
    return tables;
}
