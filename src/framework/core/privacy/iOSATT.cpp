#include "framework/core/privacy/iOSATT.h"

#include "platform/engine/GameObject.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

void iOSATT::Init() {
    if (instance_) return;
    GameObject* go = GameObject::Create("iOSATT");
    iOSATT* att = go->AddComponent<iOSATT>();
    att->isSetupComplete = true;
    instance_ = att;
}

void iOSATT::Update() {
    // The iOS layer makes its one request here; elsewhere there is none to make.
    if (isSetupComplete && !m_Once) m_Once = true;
}

void iOSATT::AuthorizationStatusChanged(int status) {
    if (status < 0 || status > 3) return;
    if (!OnAuthorizationStatusChange.Empty())
        OnAuthorizationStatusChange.Raise(static_cast<UserPrivacyConsentStatus>(status));
}

}  // namespace Halvorn::Core::Privacy
