#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace platform {

std::vector<SceneManager::Entry>& SceneManager::Registry() {
    static std::vector<Entry> registry;
    return registry;
}

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    auto& reg = Registry();
    std::erase_if(reg, [&](const Entry& e) { return e.scene.name == name; });
    reg.push_back({{name, buildIndex}, std::move(builder)});
}

bool SceneManager::Has(const std::string& name) {
    const auto& reg = Registry();
    return std::any_of(reg.begin(), reg.end(), [&](const Entry& e) { return e.scene.name == name; });
}

std::optional<Scene> SceneManager::ByIndex(int buildIndex) {
    for (const Entry& e : Registry())
        if (e.scene.buildIndex == buildIndex) return e.scene;
    return std::nullopt;
}

int SceneManager::sceneCountInBuildSettings() {
    int n = 0;
    for (const Entry& e : Registry())
        if (e.scene.buildIndex >= 0) ++n;
    return n;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene '" + name + "' couldn't be loaded: it is not in the build");
        return;
    }
    pending_ = name;
}

void SceneManager::LoadScene(int buildIndex) {
    if (auto s = ByIndex(buildIndex)) {
        pending_ = s->name;
        return;
    }
    Log::Error("scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
}

void SceneManager::LoadSceneImmediate(const std::string& name) {
    pending_ = name;
    ApplyPendingLoad();
}

const Scene& SceneManager::GetActiveScene() { return active_; }
bool SceneManager::loadPending() { return pending_.has_value(); }

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    const std::string name = *pending_;
    pending_.reset();
    for (const Entry& e : Registry())
        if (e.scene.name == name) {
            const Entry copy = e;  // a builder may register scenes
            Load(copy);
            return;
        }
}

void SceneManager::Load(const Entry& entry) {
    const Scene old = active_;
    if (!old.name.empty()) sceneUnloading.Raise(old);
    Engine::Get().DestroyScene();
    active_ = entry.scene;
    {
        Engine::ConstructionScope scope;
        entry.builder();
    }
    sceneBuilt.Raise();
    activeSceneChanged.Raise(old, active_);
    sceneLoaded.Raise(active_);
}

void SceneManager::Reset() {
    active_ = {};
    pending_.reset();
}

void SceneManager::ClearRegistry() { Registry().clear(); }

}  // namespace platform
