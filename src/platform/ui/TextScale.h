// The player's text size: every interface text is drawn this many times its
// laid-out size, shrunk back (never below its own size) where it would leave
// its rectangle, so a larger text never spills out of its panel.
#pragma once

namespace platform {

struct TextScale {
    static inline float factor = 1.0f;
};

}  // namespace platform
