#include "platform/sdk/fire/DeviceInfo.h"

#include <unistd.h>

#include <atomic>
#include <mutex>

#include "platform/render/Screen.h"

namespace platform {

namespace {
std::mutex mutex;
std::set<int> compressedFormats;  // guarded by mutex
std::atomic<std::int64_t> memoryOverride{-1};

bool Has(const std::vector<std::string>& extensions, std::string_view name) {
    for (const auto& e : extensions)
        if (e == name) return true;
    return false;
}
}  // namespace

bool DeviceInfo::SupportsTextureFormat(int code) {
    if (code == 3 || code == 4) return true;
    std::lock_guard lock(mutex);
    return compressedFormats.count(code) > 0;
}

float DeviceInfo::Dpi() { return Screen::dpi(); }

std::int64_t DeviceInfo::SystemMemorySizeMB() {
    if (const std::int64_t forced = memoryOverride.load(); forced >= 0) return forced;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

void DeviceInfo::SetGlExtensions(const std::vector<std::string>& extensions) {
    std::set<int> formats;
    if (Has(extensions, "GL_EXT_texture_compression_s3tc")) formats.insert({10, 12});  // DXT1, DXT5
    if (Has(extensions, "GL_ARB_ES3_compatibility") || Has(extensions, "GL_OES_compressed_ETC2_RGB8_texture"))
        formats.insert({34, 45, 47});  // ETC_RGB4, ETC2_RGB, ETC2_RGBA8
    if (Has(extensions, "GL_KHR_texture_compression_astc_ldr")) formats.insert(48);
    if (Has(extensions, "GL_IMG_texture_compression_pvrtc")) formats.insert({30, 31, 32, 33});
    std::lock_guard lock(mutex);
    compressedFormats = std::move(formats);
}

void DeviceInfo::OverrideSystemMemoryForTests(std::int64_t megabytes) { memoryOverride.store(megabytes); }

}  // namespace platform
