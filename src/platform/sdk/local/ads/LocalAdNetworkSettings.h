// How the local ad network behaves: how often it has an ad to give, how long a
// load takes, how often a show fails, and how long its house ads run. Read
// from ad_network.json in the data folder, so a tester can make every path
// happen on purpose; members left out keep the defaults below.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct LocalAdNetworkSettings {
    static constexpr std::string_view kFileName = "ad_network.json";

    double fill_rate = 0.8;              // chance that a load of an interstitial or video finds an ad
    double banner_fill_rate = 1.0;       // the same for the banner
    double load_delay = 1.5;             // real seconds from a load request to its answer
    double show_failure_rate = 0.0;      // chance that a show of a loaded ad fails
    bool reward_on_early_close = false;  // a video closed before its end still pays
    double interstitial_seconds = 3;     // real seconds before the card can be closed
    double rewarded_seconds = 5;         // real seconds a video runs
    double rewarded_retry_seconds = 10;  // after a video load found nothing

    // Values outside their range are brought into it (rates 0..1, times >= 0).
    // Empty when the text is not a JSON object.
    static std::optional<LocalAdNetworkSettings> Parse(std::string_view jsonText);
    // The file in dir, or the defaults when there is none or it cannot be read.
    static LocalAdNetworkSettings Load(const std::filesystem::path& dir);
};

}  // namespace platform
