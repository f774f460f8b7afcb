// Small files the SDK back ends keep in the data folder. A write goes to a
// file beside the target and is renamed over it, so a kill mid-write leaves
// the old file whole.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFile {
public:
    // Nothing the back ends keep comes near this; a bigger file is not theirs.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // The whole file, or nothing when it is absent or unreadable. Anything but
    // a regular file (a device, a pipe, a folder), or a file past kMaxBytes,
    // is logged by name and read as absent: read whole, /dev/zero would never end.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // The same without the log line: `error` says why there is nothing (empty
    // when the file is simply absent).
    static std::optional<std::string> ReadRegular(const std::filesystem::path& file, std::size_t maxBytes,
                                                  std::string& error);
    // False, with a log line, when the file could not be written.
    static bool WriteReplacing(const std::filesystem::path& file, std::string_view text);
};

}  // namespace platform
