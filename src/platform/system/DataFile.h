// Small files the SDK back ends keep in the data folder. A write goes to a
// file beside the target and is renamed over it, so a kill mid-write leaves
// the old file whole.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataFile {
public:
    // The whole file, or nothing when it is absent or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // False, with a log line, when the file could not be written.
    static bool WriteReplacing(const std::filesystem::path& file, std::string_view text);
};
