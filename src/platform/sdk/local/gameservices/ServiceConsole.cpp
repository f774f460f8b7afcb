/*
 * Builds the lists of achievements and leaderboards from JSON text, keeping the order of the rows.
 * LoadDefault fetches the asset and passes it to Parse, which runs Rows once for each list.
 */
#include "platform/sdk/local/gameservices/ServiceConsole.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace platform {

namespace {
std::vector<ServiceConsole::Entry> Rows(const nlohmann::json& j, const char* name) {
    std::vector<ServiceConsole::Entry> out;
    const auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& row : *it) {
        if (!row.is_object()) continue;
        const std::string id = row.value("id", "");
        if (id.empty()) continue;
        // The fallbacks serve absent keys only: {"id": "a"} gets the title "a" and no description,
        // but a key of another type throws.
        out.push_back({id, row.value("title", id), row.value("description", "")});
    }
    return out;
}
}  // namespace

ServiceConsole ServiceConsole::Parse(std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {};
    try {
        // A throw from either list loses both, since the catch returns an empty console.
        return {Rows(j, "achievements"), Rows(j, "leaderboards")};
    } catch (const nlohmann::json::exception&) {  // a title of the wrong type
        return {};
    }
}

ServiceConsole ServiceConsole::LoadDefault() {
    const auto text = Resources::LoadText("gameservices/console");
    if (!text) {
        Log::Warning("game services: no console definitions (gameservices/console.json)");
        return {};
    }
    return Parse(*text);
}

}  // namespace platform
