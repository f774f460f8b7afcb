// The match lifecycle signals. The lists are static and outlive any instance;
// the component exists once for the whole run and survives scene loads.
#pragma once
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

class GameStateManager : public Component {
public:
    static inline CallbackList<> OnLevelLoading;
    static inline CallbackList<> OnLevelCompleted;
    static inline CallbackList<> OnLevelFailed;

    static GameStateManager* instance() { return instance_.get(); }

protected:
    void Awake() override;

private:
    static inline Ref<GameStateManager> instance_;
};
