// The framework's device report: once per device, after the first remote
// configuration of a run with AnalyticsSettings.device on, the supported
// texture formats, the density class and a memory class as "device_info"
// events. The marker is stored before any check, so a check that fails is
// not retried on later runs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvorn::Fire {

class DeviceAnalytics {
public:
    static constexpr std::string_view kLoggedKey = "Halvorn.Fire_LoggedDeviceAnalytics";

    static void Enable();
    // The nearest of the framework's memory buckets, said as below/above/equal.
    static std::string MemoryClass(std::int64_t megabytes);
};

}  // namespace Halvorn::Fire
