#include "FuzzInput.h"

#include "platform/system/Log.h"

void QuietLog() { Log::SetEcho(false); }

std::filesystem::path FuzzFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}
