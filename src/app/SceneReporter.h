// Prints one JSON line per scene change to stdout, beside the match_end
// lines, so that a run through the whole loop can be checked from its
// output: {"event":"scene","name":"main","time":3.05} with the game time of
// the change.
#pragma once
#include <string>

namespace platform {
struct Scene;
}  // namespace platform

class SceneReporter {
public:
    SceneReporter();
    ~SceneReporter();
    SceneReporter(const SceneReporter&) = delete;
    SceneReporter& operator=(const SceneReporter&) = delete;

    static std::string ToJson(const std::string& name, double gameTime);

private:
    void OnSceneChanged(const platform::Scene& from, const platform::Scene& to);
};
