// The menu button that opens the achievements screen (signing in first when
// needed). Pressed before any GpgController has started, it does nothing.
#pragma once
#include "platform/engine/Component.h"

class Button;

class GpgAchievments : public Component {
public:
    Button* button() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Pressed();
};
