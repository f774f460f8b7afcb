// The wallet's balance on screen, kept current while the text is enabled.
#pragma once
#include "platform/engine/Component.h"

class Text;

class PointsText : public Component {
public:
    Ref<Text> pointsText;  // unset: the text on this object

    void UpdatePoints();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
