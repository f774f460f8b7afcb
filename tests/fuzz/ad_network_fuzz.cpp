// The local ad network's settings (ad_network.json in the data folder):
// whatever the file says, every rate is a chance and every time a sane wait.
#include <cmath>

#include "FuzzInput.h"
#include "platform/sdk/local/ads/LocalAdNetworkSettings.h"

using namespace platform;

namespace {
bool Within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto s = LocalAdNetworkSettings::Parse(AsText(data, size));
    if (!s) return 0;
    for (double rate : {s->fill_rate, s->banner_fill_rate, s->show_failure_rate})
        if (!Within(rate, 0, 1)) __builtin_trap();
    for (double seconds :
         {s->load_delay, s->interstitial_seconds, s->rewarded_seconds, s->rewarded_retry_seconds})
        if (!Within(seconds, 0, 3600)) __builtin_trap();
    return 0;
}
