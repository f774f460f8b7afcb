// A line or block of text on a canvas, laid out in its object's UIRect.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Text : public Component {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;  // UTF-8; "\n" breaks lines
    Color color = Color::Black();
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool raycastTarget = true;  // catches pointer presses meant for what lies below
    bool wrap = false;          // lines too wide for the rectangle break at spaces
};

}  // namespace platform
