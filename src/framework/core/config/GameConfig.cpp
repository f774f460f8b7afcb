#include "framework/core/config/GameConfig.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core {

namespace {
using json = nlohmann::json;

template <typename T>
void Take(const json& doc, const char* key, T& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    try {
        field = it->get<T>();
    } catch (const json::exception&) {
        Log::Warning("GameConfig: \"{}\" has the wrong type; keeping its default", key);
    }
}

// The JSON reader converts any number to an int with a plain cast, which is
// undefined past the int's range (5.5e96, 1e20): those keep the default. A
// fraction in range is cut towards zero, as the cast always did.
template <>
void Take(const json& doc, const char* key, int& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_number()) {
        Log::Warning("GameConfig: \"{}\" has the wrong type; keeping its default", key);
        return;
    }
    const double v = it->is_number_float()      ? std::trunc(it->get<double>())
                     : it->is_number_unsigned() ? static_cast<double>(it->get<std::uint64_t>())
                                                : static_cast<double>(it->get<std::int64_t>());
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())) {
        Log::Warning("GameConfig: \"{}\" = {} is out of range; keeping its default", key, it->dump());
        return;
    }
    field = static_cast<int>(v);
}

// Enumerations are written as their numbers; a number outside the list keeps
// the field's value.
template <typename E>
void TakeEnum(const json& doc, const char* key, E& field, int first, int last) {
    int value = static_cast<int>(field);
    Take(doc, key, value);
    if (value >= first && value <= last) field = static_cast<E>(value);
}
}  // namespace

std::optional<GameConfig> GameConfig::Parse(std::string_view jsonText) {
    const json doc = json::parse(jsonText, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    GameConfig c;
    Take(doc, "ConfigAccepted", c.ConfigAccepted);
    TakeEnum(doc, "packageName", c.packageName, 0, 10);
    Take(doc, "developmentVersion", c.developmentVersion);
    Take(doc, "ImportComplete", c.ImportComplete);
    Take(doc, "CleanupConfig", c.CleanupConfig);
    Take(doc, "ironsource_id_android", c.ironsource_id_android);
    Take(doc, "ironsource_id_iOS", c.ironsource_id_iOS);
    Take(doc, "admob_ios_appid", c.admob_ios_appid);
    Take(doc, "admob_android_appid", c.admob_android_appid);
    Take(doc, "applovin_sdk_key", c.applovin_sdk_key);
    Take(doc, "interstitial_time_between", c.interstitial_time_between);
    Take(doc, "rewarded_video_time_between", c.rewarded_video_time_between);
    TakeEnum(doc, "default_banner_position", c.default_banner_position, 1, 2);
    Take(doc, "GooglePlayGamesIdentifier", c.GooglePlayGamesIdentifier);
    Take(doc, "GooglePlayGamesPluginVersion", c.GooglePlayGamesPluginVersion);
    Take(doc, "aws_url", c.aws_url);
    Take(doc, "aws_cp_url", c.aws_cp_url);
    Take(doc, "defineSymbols", c.defineSymbols);
    Take(doc, "privacy_policy_url", c.privacy_policy_url);
    Take(doc, "remote_config_url", c.remote_config_url);
    Take(doc, "analytics_collector_url", c.analytics_collector_url);
    Take(doc, "config_server_token", c.config_server_token);
    if (auto cp = doc.find("cross_promotion"); cp != doc.end() && cp->is_object())
        Take(*cp, "catalogue_url", c.cross_promotion.catalogue_url);
    return c;
}

std::optional<GameConfig> GameConfig::Load() {
    const auto text = Resources::LoadText(kResourceName);
    if (!text) return std::nullopt;
    auto config = Parse(*text);
    if (!config) Log::Error("GameConfig: the resource is not a JSON object");
    return config;
}

GameConfig& GameConfig::Instance() {
    if (!instance_) {
        // Tried twice before giving up: without the record the ad facade
        // cannot start, so a passing hiccup of the file read is worth a retry.
        auto loaded = Load();
        if (!loaded) loaded = Load();
        if (!loaded) {
            Log::Error("Failed to load GameConfig");
            throw std::runtime_error("Failed to load GameConfig");
        }
        instance_ = std::make_unique<GameConfig>(std::move(*loaded));
    }
    return *instance_;
}

void GameConfig::ResetForTests() { instance_.reset(); }

}  // namespace Halvorn::Core
