// The service's sign-in prompt: "Sign in as" and the account name, with OK
// and Cancel. It answers exactly once: OK is true; Cancel, Esc and the
// prompt going away unanswered (a scene change) are false.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace platform {

class SignInPanel : public Component {
public:
    using Choice = std::function<void(bool accepted)>;

    static constexpr const char* kObjectName = "GameServicesSignIn";

    static SignInPanel* Show(const std::string& displayName, Choice onChoice);

    void Accept() { Choose(true); }
    void Cancel() { Choose(false); }

protected:
    void OnDestroy() override;

private:
    void Choose(bool accepted);
    bool Answer(bool accepted);  // false when already answered
    Choice onChoice_;
};

}  // namespace platform
