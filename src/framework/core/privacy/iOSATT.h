// The bridge to iOS's tracking-permission prompt. The iOS layer asks once the
// object is set up and delivers the system's answer to
// AuthorizationStatusChanged; listeners then get it as a consent status. On
// other systems it is set up and otherwise idle.
#pragma once
#include "framework/core/privacy/UserPrivacyConsentStatus.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Halvorn::Core::Privacy {

class iOSATT : public platform::Component {
public:
    static inline platform::CallbackList<UserPrivacyConsentStatus> OnAuthorizationStatusChange;

    // Makes the "iOSATT" object once.
    static void Init();
    static iOSATT* Instance() { return instance_.get(); }

    // The system's answer (0..3); any other number is ignored.
    static void AuthorizationStatusChanged(int status);

    bool isSetupComplete = false;
    bool m_Once = false;

protected:
    void Update() override;

private:
    static inline platform::Ref<iOSATT> instance_;
};

}  // namespace Halvorn::Core::Privacy
