#include "app/content/ClassicTables.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace {
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) out = it->get<T>();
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
            Log::Error(std::string("match/classic.json is unreadable, using the built-in tables: ") + e.what());
            return ClassicTables{};
        }
        return t;
    }();
    return tables;
}
