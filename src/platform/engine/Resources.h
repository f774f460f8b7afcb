// Resources by name, as the game loads them: spawn templates (builders that
// make a fresh object tree), text assets and settings assets (files under
// assets/), textures and sprites (by name; the window back end gives them
// pixels). Names use '/' as in "Menu/BoyMenu"; they never leave the assets
// folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class GameObject;
class Transform;

// A texture by name: RGBA pixels, rows top to bottom. Sprites are textures
// shown whole (the UI draws them by name).
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Resources {
public:
    // Builds a fresh, active object tree in the active scene and returns its root.
    using TemplateBuilder = std::function<GameObject*()>;

    // The assets folder, found once: $GOBBLE_ASSETS_DIR, else the installed
    // share/gobble-arena beside the executable's bin folder, else the assets/
    // of the source tree the executable was built in (a developer's build).
    // When none of these holds the game's data the program stops with exit
    // code 1 and the line MissingAssetsMessage gives.
    static const std::string& AssetsDir();
    static std::string MissingAssetsMessage(const char* override, const std::filesystem::path& exeDir);
    // The search behind AssetsDir: `override` is the environment's value (may
    // be null), `exeDir` the executable's folder. Empty when nothing fits.
    static std::string FindAssetsDir(const char* override, const std::filesystem::path& exeDir);
    static void SetAssetsDir(std::string dir);

    // A text asset: assets/<name> with the first extension that exists of
    // "", ".txt", ".json". Empty when missing or when the name would leave the folder.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::string PathOf(std::string_view name);  // empty when the name is unsafe

    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view name);
    // Clones the template at a position and rotation, optionally under a parent.
    // Null when no template of that name is registered.
    static GameObject* Instantiate(std::string_view name, Vec3 position = {},
                                   Quat rotation = Quat{1, 0, 0, 0}, Transform* parent = nullptr);

    // assets/<name>.png (or .jpg), or a texture registered by code (generated or
    // downloaded). Cached; null when there is none or it does not decode.
    static std::shared_ptr<const Texture> LoadTexture(std::string_view name);
    static std::shared_ptr<const Texture> LoadSprite(std::string_view name) { return LoadTexture(name); }
    static void RegisterTexture(Texture texture);

private:
    static std::unordered_map<std::string, TemplateBuilder>& Templates();
    static std::unordered_map<std::string, std::shared_ptr<const Texture>>& TextureCache();
};

}  // namespace platform
