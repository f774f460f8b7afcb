#include "framework/fire/FirebaseBase.h"

#include <atomic>

#include "framework/core/events/EventSystem.h"
#include "framework/core/prefs/Prefs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/FirebaseMessages.h"
#include "framework/fire/RemoteConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/fire/PushMessaging.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
// Written by the dependency check's thread, read on the main thread.
std::atomic<const ServiceApp*> checkedApp{nullptr};
}  // namespace

void FirebaseBase::ResetForTests() {
    Instance = nullptr;
    app = nullptr;
    checkedApp.store(nullptr);
}

void FirebaseBase::Awake() {
    if (Instance) {
        GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    ServiceInitializer::CheckAndFixDependenciesAsync([self = Ref<FirebaseBase>(this)](int status) {
        if (status != ServiceInitializer::kAvailable) return;
        checkedApp.store(ServiceInitializer::DefaultInstance());
        Core::Utilities::MainThreadQueue::Enqueue([self] {
            if (FirebaseBase* base = self.get()) base->StartServices();
        });
    });
}

void FirebaseBase::StartServices() {
    if (started_) return;
    started_ = true;
    app = checkedApp.load();
    Log::Info("Services: starting analytics, messaging and remote configuration");
    using Core::Events::EventSystem;
    using Core::Events::HalvornEvent;
    Core::Utilities::Prefs::InitTimes();
    EventSystem::CallEvent(HalvornEvent::OnFirebasePreInit);
    if (analytics) analytics->Init();
    FirebaseMessages::Init();
    if (remoteConfig) remoteConfig->Init();
    EventSystem::CallEvent(HalvornEvent::OnFirebasePostInit);
}

void FirebaseBase::OnApplicationPause(bool paused) {
    // Messages wait on the server while the game is away; ask at once on return.
    if (!paused && started_) CurrentServices().push->PollNow();
}

void FirebaseBase::OnDestroy() {
    if (Instance != this) return;
    FirebaseMessages::ClearCallbacks();
    Instance = nullptr;
}

}  // namespace Halvorn::Fire
