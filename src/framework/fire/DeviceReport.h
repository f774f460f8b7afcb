// What both device reporters share: the texture formats they look for, the
// density classes, and the "device_info" event.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvorn::Fire {

class DeviceReport {
public:
    static constexpr std::string_view kEvent = "device_info";

    // (engine code, name) of the formats reported, in ascending code order.
    static const std::vector<std::pair<int, std::string_view>>& SelectedTextureFormats();
    // The names of the selected formats the device supports, in code order.
    static std::vector<std::string> SupportedTextureFormats();
    static std::string DensityClass(float dpi);
};

}  // namespace Halvorn::Fire
