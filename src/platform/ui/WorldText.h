// A text placed in the world, facing the camera: the name labels over the
// characters. `characterSize` is the height of a line in world units.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

class WorldText : public Component {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
};
