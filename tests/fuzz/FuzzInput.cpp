#include "FuzzInput.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/system/Log.h"

void QuietLog() { Log::SetEcho(false); }

std::filesystem::path FuzzFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::filesystem::path FuzzScratchFolder(std::string_view name) {
    auto dir = FuzzFolder() / ("gobble-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void WriteFuzzFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
