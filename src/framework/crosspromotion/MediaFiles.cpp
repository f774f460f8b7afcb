#include "framework/crosspromotion/MediaFiles.h"

#include <algorithm>
#include <system_error>

namespace Halvorn::Core::CrossPromotion {

std::optional<std::filesystem::path> MediaFiles::FileIn(const std::filesystem::path& folder,
                                                        std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return std::nullopt;
    const bool unsafe = std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
    if (unsafe) return std::nullopt;
    return folder / std::filesystem::path(std::string(name));
}

bool MediaFiles::IsInside(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
    if (ec) return false;
    const auto target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) return false;
    auto b = base.begin(), t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator
        if (t == target.end() || *b != *t) return false;
    }
    return t != target.end() && !t->empty();
}

}  // namespace Halvorn::Core::CrossPromotion
