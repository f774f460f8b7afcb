// The match lifecycle signals. The lists are static and outlive any instance;
// the component exists once for the whole run and survives scene loads.
#pragma once
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

class GameStateManager : public platform::Component {
public:
    static inline platform::CallbackList<> OnLevelLoading;
    static inline platform::CallbackList<> OnLevelCompleted;
    static inline platform::CallbackList<> OnLevelFailed;

    static GameStateManager* instance() { return instance_.get(); }

protected:
    void Awake() override;

private:
    static inline platform::Ref<GameStateManager> instance_;
};
