// The service object's start-up: one per run (a later copy destroys itself),
// kept across scene loads. Once the dependency check reports the services
// usable, it starts, on the main thread and in this order: the framework's
// time counters, OnFirebasePreInit, analytics, push messaging, the remote
// configuration's start-up sequence, OnFirebasePostInit.
#pragma once
#include "platform/engine/Component.h"
#include "platform/sdk/fire/ServiceInitializer.h"

namespace Halvorn::Fire {

class Analytics;
class RemoteConfig;

class FirebaseBase : public platform::Component {
public:
    static inline FirebaseBase* Instance = nullptr;
    static inline const platform::ServiceApp* app = nullptr;

    // Components of the same object, wired by the object's template.
    Analytics* analytics = nullptr;
    RemoteConfig* remoteConfig = nullptr;

    static void ResetForTests();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartServices();
    bool started_ = false;
};

}  // namespace Halvorn::Fire
