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

class CanvasGroup;

class CanvasGroupFade {
public:
    static constexpr std::string_view kFadeOut = "CanvasGroupFadeOut";
    static constexpr std::string_view kFadeIn = "CanvasGroupFadeIn";

    static void Hide(CanvasGroup* group);
    static void Show(CanvasGroup* group);
    // A timed sequence for the component that owns the change.
    static Routine CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to);
};
