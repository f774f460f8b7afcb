// A text placed in the world, facing the camera: the name labels over the
// characters. `characterSize` is the height of a line in world units. A text
// may sit on a plate (a badge) with a mark at its left; overlapping texts are
// drawn from the farthest to the nearest, each with a dark outline.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class WorldText : public Component {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // Smallest height on screen, pixels: a text that must stay readable from
    // afar and on a small window sets it higher.
    float minPixels = 11;

    enum class Mark { None, Up, Down, Equal };
    Color plateColor{0, 0, 0, 0};  // no plate while transparent
    Mark mark = Mark::None;        // drawn on the plate, left of the text
};

}  // namespace platform
