#include "progression/menu/CanvasGroupFade.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIAnimation.h"

using namespace platform;

namespace {
UIAnimation* AnimationOf(CanvasGroup* group) { return group ? group->GetComponent<UIAnimation>() : nullptr; }

// Waits frame by frame while the clip plays; a clip that did not start ends the wait.
Routine Play(Ref<CanvasGroup> group, std::string_view clip) {
    UIAnimation* animation = AnimationOf(group.get());
    if (!animation || !animation->Play(clip)) co_return;
    Ref<UIAnimation> playing = animation;
    while (playing && playing->IsPlaying(clip)) co_await NextFrame{};
}
}  // namespace

void CanvasGroupFade::Hide(CanvasGroup* group) {
    if (!group) return;
    group->blocksRaycasts = false;
    group->interactable = false;
    group->alpha = 0;
}

void CanvasGroupFade::Show(CanvasGroup* group) {
    if (!group) return;
    group->blocksRaycasts = true;
    group->interactable = true;
    group->alpha = 1;
}

Routine CanvasGroupFade::CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to) {
    // The fade-out clip drives the opacity down from where it stands; hiding
    // first only takes the input away.
    if (from) {
        const float alpha = from->alpha;
        Hide(from.get());
        from->alpha = alpha;
    }
    co_await Play(from, kFadeOut);
    if (from) from->alpha = 0;
    co_await Play(to, kFadeIn);
    Show(to.get());
}
