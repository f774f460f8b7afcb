#include "platform/engine/Resources.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/GameObject.h"
#include "platform/media/Bitmap.h"

namespace platform {

namespace {
// A folder holds our assets when it has the game's configuration in it.
bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "GameConfig.json", ec);
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::string>& AssetsDirStorage() {
    static std::optional<std::string> dir;
    return dir;
}

// Without its data the game cannot do anything useful: say once where we
// looked and how to point us elsewhere, and stop, as the game, a benchmark or
// a test program alike.
[[noreturn]] void MissingAssets(const std::string& why) {
    std::fprintf(stderr, "gobble: %s\n", why.c_str());
    std::exit(1);
}
}  // namespace

std::string Resources::MissingAssetsMessage(const char* override, const std::filesystem::path& exeDir) {
    if (override && *override)
        return fmt::format(
            "GOBBLE_ASSETS_DIR={} holds no game data (no GameConfig.json there); set it to the "
            "assets folder of a checkout, or unset it",
            override);
    if (exeDir.empty())
        return "no game data found: the program's own folder is unknown; set "
               "GOBBLE_ASSETS_DIR=<checkout>/assets";
    return fmt::format(
        "no game data found: looked in {} and for assets/ in {} and each folder above it; set "
        "GOBBLE_ASSETS_DIR=<checkout>/assets",
        (exeDir.parent_path() / "share" / "gobble-arena").lexically_normal().string(), exeDir.string());
}

namespace {
// Resource names come from our own content, but downloaded data can end up in
// them too: only plain relative names inside the assets folder are allowed.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}
}  // namespace

std::string Resources::FindAssetsDir(const char* override, const std::filesystem::path& exeDir) {
    // An explicit choice is taken as it is: a wrong one should fail loudly, not
    // quietly fall back to another copy of the game's data.
    if (override && *override) return override;
    if (exeDir.empty()) return {};
    if (const auto installed = exeDir.parent_path() / "share" / "gobble-arena"; HoldsAssets(installed))
        return installed.lexically_normal().string();
    // A build folder sits somewhere inside the source tree (build/, build-asan/,
    // build/release/...): the nearest assets/ above it is the tree's own.
    for (auto dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (HoldsAssets(dir / "assets")) return (dir / "assets").lexically_normal().string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

const std::string& Resources::AssetsDir() {
    auto& dir = AssetsDirStorage();
    if (!dir) {
        const char* override = std::getenv("GOBBLE_ASSETS_DIR");
        const std::filesystem::path exeDir = ExecutableDir();
        std::string found = FindAssetsDir(override, exeDir);
        if (found.empty() || !HoldsAssets(found)) MissingAssets(MissingAssetsMessage(override, exeDir));
        dir = std::move(found);
    }
    return *dir;
}
void Resources::SetAssetsDir(std::string dir) { AssetsDirStorage() = std::move(dir); }

std::string Resources::PathOf(std::string_view name) {
    if (!IsSafeName(name)) return {};
    return AssetsDir() + "/" + std::string(name);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::string base = PathOf(name);
    if (base.empty()) return std::nullopt;
    for (const char* ext : {"", ".txt", ".json"}) {
        std::ifstream in(base + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        if (in.bad()) continue;
        return ss.str();
    }
    return std::nullopt;
}

std::unordered_map<std::string, Resources::TemplateBuilder>& Resources::Templates() {
    static std::unordered_map<std::string, TemplateBuilder> templates;
    return templates;
}

void Resources::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    Templates()[name] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) { return Templates().count(std::string(name)) != 0; }

GameObject* Resources::Instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    auto it = Templates().find(std::string(name));
    if (it == Templates().end()) return nullptr;
    return GameObject::InstantiateWith(it->second, position, rotation, parent);
}

std::unordered_map<std::string, std::shared_ptr<const Texture>>& Resources::TextureCache() {
    static std::unordered_map<std::string, std::shared_ptr<const Texture>> cache;
    return cache;
}

void Resources::RegisterTexture(Texture texture) {
    const std::string name = texture.name;
    TextureCache()[name] = std::make_shared<const Texture>(std::move(texture));
}

std::shared_ptr<const Texture> Resources::LoadTexture(std::string_view name) {
    auto& cache = TextureCache();
    if (auto it = cache.find(std::string(name)); it != cache.end()) return it->second;
    const std::string base = PathOf(name);
    if (base.empty()) return nullptr;
    for (const char* ext : {"", ".png", ".jpg"}) {
        if (auto img = Bitmap::Load(base + ext)) {
            auto tex = std::make_shared<Texture>();
            tex->name = std::string(name);
            tex->width = img->width;
            tex->height = img->height;
            tex->rgba = std::move(img->rgba);
            cache[tex->name] = tex;
            return tex;
        }
    }
    return nullptr;
}

}  // namespace platform
