#include "platform/sdk/local/ads/LocalAdNetworkSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/Log.h"

namespace platform {

namespace {
void ReadNumber(const nlohmann::json& j, const char* key, double& out, double lo, double hi) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return;
    const double v = it->get<double>();
    if (v != v) return;  // NaN
    out = std::clamp(v, lo, hi);
}
}  // namespace

std::optional<LocalAdNetworkSettings> LocalAdNetworkSettings::Parse(std::string_view jsonText) {
    const auto j = nlohmann::json::parse(jsonText, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    constexpr double kLongest = 3600;
    LocalAdNetworkSettings s;
    ReadNumber(j, "fill_rate", s.fill_rate, 0, 1);
    ReadNumber(j, "banner_fill_rate", s.banner_fill_rate, 0, 1);
    ReadNumber(j, "load_delay", s.load_delay, 0, kLongest);
    ReadNumber(j, "show_failure_rate", s.show_failure_rate, 0, 1);
    ReadNumber(j, "interstitial_seconds", s.interstitial_seconds, 0, kLongest);
    ReadNumber(j, "rewarded_seconds", s.rewarded_seconds, 0, kLongest);
    ReadNumber(j, "rewarded_retry_seconds", s.rewarded_retry_seconds, 0, kLongest);
    if (const auto it = j.find("reward_on_early_close"); it != j.end() && it->is_boolean())
        s.reward_on_early_close = it->get<bool>();
    return s;
}

LocalAdNetworkSettings LocalAdNetworkSettings::Load(const std::filesystem::path& dir) {
    if (dir.empty()) return {};
    std::ifstream in(dir / kFileName);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    if (auto s = Parse(text.str())) return *s;
    Log::Warning("[Ads] {} is not a JSON object; the ad network keeps its defaults", kFileName);
    return {};
}

}  // namespace platform
