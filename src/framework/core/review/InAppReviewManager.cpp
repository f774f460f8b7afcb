#include "framework/core/review/InAppReviewManager.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/ReviewService.h"
#include "platform/sdk/Services.h"

using namespace platform;

namespace Halvorn::Core::InAppReview {

void InAppReviewManager::Init() {
    if (instance_) return;
    if (SceneManager::GetActiveScene().name.empty()) {
        if (!SceneManager::activeSceneChanged.Contains(FirstSceneHook()))
            SceneManager::activeSceneChanged.Add(FirstSceneHook());
        return;
    }
    Create();
}

Delegate<const Scene&, const Scene&> InAppReviewManager::FirstSceneHook() {
    return Delegate<const Scene&, const Scene&>::Bind<&InAppReviewManager::CreateWithFirstScene>();
}

void InAppReviewManager::CreateWithFirstScene(const Scene&, const Scene&) {
    SceneManager::activeSceneChanged.Remove(FirstSceneHook());
    if (!instance_) Create();
}

void InAppReviewManager::Create() {
    GameObject* go = GameObject::Create("RateManager");
    instance_ = go->AddComponent<InAppReviewManager>();
}

void InAppReviewManager::Rate(Callback callback) {
    if (InAppReviewManager* manager = instance_.get())
        manager->StartRoutine(manager->ReviewSequence(std::move(callback)));
}

Routine InAppReviewManager::ReviewSequence(Callback callback) {
    ReviewService& client = *CurrentServices().review;
    const std::shared_ptr<ReviewOperation> request = client.RequestReviewFlow();
    while (!request->IsDone()) co_await NextFrame{};

    if (request->Error() == ReviewErrorCode::NoError && request->Result()) {
        const std::shared_ptr<ReviewOperation> flow = client.LaunchReviewFlow(*request->Result());
        while (!flow->IsDone()) co_await NextFrame{};
        co_return;  // a finished flow tells nothing: the store keeps the verdict to itself
    }
    if (callback) callback(std::string(ToString(request->Error())));
}

}  // namespace Halvorn::Core::InAppReview
