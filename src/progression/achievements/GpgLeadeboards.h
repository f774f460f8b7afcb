// The menu button that opens the leaderboards screen (signing in first when
// needed). Pressed before any GpgController has started, it does nothing.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Button;
}  // namespace platform

class GpgLeadeboards : public platform::Component {
public:
    platform::Button* button() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Pressed();
};
