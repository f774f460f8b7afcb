// File names and paths of downloaded media. Names come from the downloaded
// catalogue, so they are checked before they become files: a name may only
// name a file directly inside its media folder, and a path read back from the
// media record must lie inside the data folder before anything is deleted.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace Halvorn::Core::CrossPromotion {

class MediaFiles {
public:
    static constexpr std::size_t kMaxNameBytes = 200;

    // folder / name, or nothing when the name is empty, too long, ".", "..",
    // absolute, or holds a path separator, a NUL or another control character.
    static std::optional<std::filesystem::path> FileIn(const std::filesystem::path& folder,
                                                       std::string_view name);

    // True when path names something strictly below root once both are made
    // absolute, "." and ".." resolved and symbolic links followed.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace Halvorn::Core::CrossPromotion
