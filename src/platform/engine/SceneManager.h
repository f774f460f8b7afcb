// Scenes are built by code: a builder registered under a name and a build
// index creates the scene's objects. Loading replaces the active scene at the
// end of the frame; objects marked to survive loads stay.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"

namespace platform {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool operator==(const Scene&) const = default;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, int buildIndex, Builder builder);
    static bool Has(const std::string& name);
    static std::optional<Scene> ByIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    // Requests a load at the end of this frame. Unknown names are logged and ignored.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads now (for start-up and tests, outside a frame).
    static void LoadSceneImmediate(const std::string& name);

    static const Scene& GetActiveScene();
    static bool loadPending();

    // Raised once the builder's objects have woken, before anyone hears of the
    // new scene: systems bring what was built to rest here (the physics).
    static inline CallbackList<> sceneBuilt;
    // Raised after the new scene's objects have woken: first the change of the
    // active scene (old, new), then the loaded scene.
    static inline CallbackList<const Scene&, const Scene&> activeSceneChanged;
    static inline CallbackList<const Scene&> sceneLoaded;
    // Raised before the old scene's objects are destroyed.
    static inline CallbackList<const Scene&> sceneUnloading;

    static void ApplyPendingLoad();  // called by the engine at the end of a frame
    static void Reset();             // forgets the active scene (tests)
    static void ClearRegistry();

private:
    struct Entry {
        Scene scene;
        Builder builder;
    };
    static std::vector<Entry>& Registry();
    static void Load(const Entry& entry);
    static inline Scene active_{};
    static inline std::optional<std::string> pending_;
};

}  // namespace platform
