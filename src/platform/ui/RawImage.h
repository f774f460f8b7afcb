// A texture on a canvas, shown whole or through `uvRect`: icons decoded at run
// time and the render textures that videos play into ("CP/Video").
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace platform {

class RawImage : public Component {
public:
    std::string texture;  // texture or render texture name
    Color color = Color::White();
    Rect uvRect{0, 0, 1, 1};
    bool raycastTarget = true;
};

}  // namespace platform
