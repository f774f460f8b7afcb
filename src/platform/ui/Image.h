// A sprite or a flat colour on a canvas. Filled images show a part of the
// sprite (progress bars); fillAmount stays within 0..1.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Image : public Component {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // sprite name; empty draws a plain rectangle in `color`
    Color color = Color::White();
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
