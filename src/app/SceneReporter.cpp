#include "app/SceneReporter.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

using namespace platform;

namespace {
using SceneChanged = Delegate<const Scene&, const Scene&>;
}

SceneReporter::SceneReporter() {
    SceneManager::activeSceneChanged.Add(SceneChanged::Bind<&SceneReporter::OnSceneChanged>(this));
}

SceneReporter::~SceneReporter() {
    SceneManager::activeSceneChanged.Remove(SceneChanged::Bind<&SceneReporter::OnSceneChanged>(this));
}

std::string SceneReporter::ToJson(const std::string& name, double gameTime) {
    nlohmann::ordered_json j;
    j["event"] = "scene";
    j["name"] = name;
    j["time"] = std::round(gameTime * 1000.0) / 1000.0;  // milliseconds are plenty to read a loop by
    return j.dump();
}

void SceneReporter::OnSceneChanged(const Scene&, const Scene& to) {
    std::cout << ToJson(to.name, Time::time()) << std::endl;
}
