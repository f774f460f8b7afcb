#include "FuzzInput.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Log.h"

using namespace platform;

void QuietLog() { Log::SetEcho(false); }

std::filesystem::path FuzzFolder() {
    // Memory is quicker than disk for a file rewritten per input, but a chroot
    // or container may give a /dev/shm that only root can write to.
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::filesystem::path FuzzScratchFolder(std::string_view name) {
    // Gone when the process ends: every test run makes new ones, and in
    // /dev/shm what is left behind holds memory until the machine restarts.
    struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ec;
            for (const auto& dir : dirs) std::filesystem::remove_all(dir, ec);
        }
    };
    static Made made;
    auto dir = FuzzFolder() / ("gobble-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    made.dirs.push_back(dir);
    return dir;
}

void WriteFuzzFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
