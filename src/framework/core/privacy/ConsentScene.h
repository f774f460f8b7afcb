// The older, simpler consent screen, still in the build for installs that
// come back to it. Its answer ("TermsAccepted") is carried over by
// ConsentSceneScript.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Text;
}  // namespace platform

namespace Halvorn::Core::Privacy {

class ConsentScene : public platform::Component {
public:
    static constexpr const char* kNextScene = "splash";

    platform::Ref<platform::Text> consentInfoLabel;

    void ReadMore();
    void Accept();

protected:
    void OnEnable() override;
};

}  // namespace Halvorn::Core::Privacy
