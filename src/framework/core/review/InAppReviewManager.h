// The store's review prompt for game code: Rate() asks the review service for
// a review flow and launches it. A request that fails is reported to the
// caller by the error's name and nothing is shown.
//
// The manager's object "RateManager" belongs to the first scene: it is made
// at start-up and goes when that scene is unloaded, after which Rate() does
// nothing.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace platform {
struct Scene;
}  // namespace platform

namespace Halvorn::Core::InAppReview {

class InAppReviewManager : public platform::Component {
public:
    using Callback = std::function<void(const std::string& errorName)>;

    // Runs once before the first scene. Until a scene is active the object
    // waits for the first one (objects made earlier would go with its load).
    static void Init();
    static InAppReviewManager* Instance() { return instance_.get(); }

    // Starts the review sequence, or does nothing without a manager.
    static void Rate(Callback callback = {});

private:
    static void Create();
    static void CreateWithFirstScene(const platform::Scene& current, const platform::Scene& next);
    static platform::Delegate<const platform::Scene&, const platform::Scene&> FirstSceneHook();
    platform::Routine ReviewSequence(Callback callback);

    static inline platform::Ref<InAppReviewManager> instance_;
};

}  // namespace Halvorn::Core::InAppReview
