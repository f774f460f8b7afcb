// The start-up scene's progress bar: it fills while the remote configuration
// is fetched, at most for about 2.8 seconds, then the menu "main" loads.
#pragma once
#include "framework/core/events/EventArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
}  // namespace platform

class SplashScreen : public platform::Component {
public:
    static constexpr float kFillSeconds = 2.8f;
    static constexpr float kTick = 0.01f;
    static constexpr float kMenuDelay = 0.2f;

    platform::Ref<platform::Image> fillImage;  // a filled image: the bar
    bool fetchComplete = false;

    void OnFetchComplete(const Halvorn::Core::Events::EventArgs* args);
    // How many 0.01 s waits the bar has made (the loading sequence's count).
    int waits() const { return waits_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Loading();
    void SetFill(float f);
    int waits_ = 0;
    bool listening_ = false;
};
