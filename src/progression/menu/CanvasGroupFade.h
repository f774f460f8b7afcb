// Showing, hiding and cross-fading the menu's panel groups. A hidden group
// takes no pointer input, is not interactable and is fully transparent; a
// shown one is the reverse. The cross-fade plays "CanvasGroupFadeOut" on the
// group that goes (hidden at once, so nothing on it can be pressed while it
// fades), waits for it, plays "CanvasGroupFadeIn" on the group that comes and
// shows that one when the fade is over. A group without the animations
// switches at once.
#pragma once
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class CanvasGroup;
}  // namespace platform

class CanvasGroupFade {
public:
    static constexpr std::string_view kFadeOut = "CanvasGroupFadeOut";
    static constexpr std::string_view kFadeIn = "CanvasGroupFadeIn";

    static void Hide(platform::CanvasGroup* group);
    static void Show(platform::CanvasGroup* group);
    // A timed sequence for the component that owns the change.
    static platform::Routine CrossFade(platform::Ref<platform::CanvasGroup> from,
                                       platform::Ref<platform::CanvasGroup> to);
};
