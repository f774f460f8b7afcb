// The wallet's balance on screen, kept current while the text is enabled.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class PointsText : public platform::Component {
public:
    platform::Ref<platform::Text> pointsText;  // unset: the text on this object

    void UpdatePoints();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
