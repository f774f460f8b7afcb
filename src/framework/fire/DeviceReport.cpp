#include "framework/fire/DeviceReport.h"

#include "platform/sdk/fire/DeviceInfo.h"

using namespace platform;

namespace Halvorn::Fire {

const std::vector<std::pair<int, std::string_view>>& DeviceReport::SelectedTextureFormats() {
    static const std::vector<std::pair<int, std::string_view>> formats = {
        {3, "RGB24"},       {4, "RGBA32"},       {10, "DXT1"},       {12, "DXT5"},
        {30, "PVRTC_RGB2"}, {31, "PVRTC_RGBA2"}, {32, "PVRTC_RGB4"}, {33, "PVRTC_RGBA4"},
        {34, "ETC_RGB4"},   {45, "ETC2_RGB"},    {47, "ETC2_RGBA8"}, {48, "ASTC_RGB_4x4"},
    };
    return formats;
}

std::vector<std::string> DeviceReport::SupportedTextureFormats() {
    std::vector<std::string> names;
    for (const auto& [code, name] : SelectedTextureFormats())
        if (DeviceInfo::SupportsTextureFormat(code)) names.emplace_back(name);
    return names;
}

std::string DeviceReport::DensityClass(float dpi) {
    if (dpi <= 160) return "mdpi";
    if (dpi <= 240) return "hdpi";
    if (dpi <= 320) return "xhdpi";
    if (dpi <= 480) return "xxhdpi";
    return "xxxhdpi";
}

}  // namespace Halvorn::Fire
