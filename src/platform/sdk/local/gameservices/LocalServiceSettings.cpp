/*
 * Turns the text of the settings file into a settings value, checking each member separately so
 * that a bad entry costs only itself. Load reads the file as raw bytes and hands the text to
 * Parse; an empty folder or a file that cannot be opened gives the defaults without a log line.
 */
#include "platform/sdk/local/gameservices/LocalServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/Log.h"

namespace platform {

LocalServiceSettings LocalServiceSettings::Parse(std::string_view text) {
    LocalServiceSettings s;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("game services: {} is not a JSON object; using the defaults", kFileName);
        return s;
    }
    if (auto it = j.find("latencyMs"); it != j.end() && it->is_number_integer()) {
        // Read wide and range-checked before narrowing to int: 10000 is taken, while 10001 and -1
        // leave the default in place.
        const auto ms = it->get<long long>();
        if (ms >= 0 && ms <= 10000) s.latencyMs = static_cast<int>(ms);
    }
    if (auto it = j.find("rejectSignIn"); it != j.end() && it->is_boolean()) s.rejectSignIn = it->get<bool>();
    if (auto it = j.find("rejectReports"); it != j.end() && it->is_boolean())
        s.rejectReports = it->get<bool>();
    if (auto it = j.find("playerName"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
        s.playerName = it->get<std::string>();
    return s;
}

LocalServiceSettings LocalServiceSettings::Load(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    std::ifstream in(dataDir / kFileName, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace platform
