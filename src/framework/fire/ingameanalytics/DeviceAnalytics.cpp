#include "framework/fire/ingameanalytics/DeviceAnalytics.h"

#include <array>
#include <exception>
#include <utility>

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/DeviceReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/fire/DeviceInfo.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
// Sent once per distinct value: the key says it went out.
void QueueOnce(std::string_view keyPrefix, std::string_view parameter, std::string value) {
    Core::Utilities::MainThreadQueue::Enqueue([keyPrefix, parameter, value = std::move(value)] {
        const std::string key = std::string(keyPrefix) + value;
        if (PlayerPrefs::HasKey(key)) return;
        PlayerPrefs::SetInt(key, 1);
        Analytics::LogEvent(DeviceReport::kEvent, parameter, std::string_view(value));
    });
}
}  // namespace

std::string DeviceAnalytics::MemoryClass(std::int64_t megabytes) {
    static constexpr std::array<std::int64_t, 7> kBelow = {512, 768, 1024, 1536, 2048, 3072, 4096};
    for (std::int64_t limit : kBelow)
        if (megabytes <= limit) return "below" + std::to_string(limit);
    return "above4096";
}

void DeviceAnalytics::Start() {
    try {
        for (const auto& [code, name] : DeviceReport::SelectedTextureFormats()) {
            try {
                if (DeviceInfo::SupportsTextureFormat(code))
                    QueueOnce("deviceanalytics_supported_texture_", "supported_texture", std::string(name));
            } catch (...) {
                // one format that cannot be asked about does not hide the others
            }
        }
    } catch (const std::exception& e) {
        Log::Error("Device analytics: texture check failed: {}", e.what());
    }
    QueueOnce("deviceanalytics_dpi_", "dpi", DeviceReport::DensityClass(DeviceInfo::Dpi()));
    QueueOnce("deviceanalytics_ram_", "ram", MemoryClass(DeviceInfo::SystemMemorySizeMB()));
}

}  // namespace Halvorn::Fire::InGameAnalytics
