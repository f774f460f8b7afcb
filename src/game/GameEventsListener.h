// Base of the components that follow a match's life (analytics, ad
// placement): while enabled it forwards the three match signals and every
// change of the active scene to the overridable hooks below, which do nothing
// here.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace platform {
struct Scene;
}  // namespace platform

namespace qendo {

class GameEventsListener : public platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnLevelLoading() {}
    virtual void OnLevelCompleted() {}
    virtual void OnLevelFailed() {}
    virtual void SceneLoaded(const std::string& /*name*/) {}

private:
    // The signals call these; they dispatch to the hooks above, so the derived
    // class's overrides are what run.
    void LevelLoading() { OnLevelLoading(); }
    void LevelCompleted() { OnLevelCompleted(); }
    void LevelFailed() { OnLevelFailed(); }
    void ActiveSceneChanged(const platform::Scene& from, const platform::Scene& to);
};

}  // namespace qendo
