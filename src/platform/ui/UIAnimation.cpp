#include "platform/ui/UIAnimation.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

UIAnimation& UIAnimation::AddClip(Clip clip) {
    for (Clip& c : clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return *this;
        }
    clips.push_back(std::move(clip));
    return *this;
}

const UIAnimation::Clip* UIAnimation::FindClip(std::string_view name) const {
    for (const Clip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

double UIAnimation::Now() const { return useUnscaledTime ? Time::unscaledTime() : Time::time(); }
float UIAnimation::Elapsed() const { return static_cast<float>(Now() - startedAt_); }

bool UIAnimation::Play(std::string_view name) {
    if (!isActiveAndEnabled()) return false;
    const Clip* clip = FindClip(name);
    if (!clip) return false;
    current_ = static_cast<int>(clip - clips.data());
    startedAt_ = Now();
    if (clip->fadesGroup)
        if (auto* group = GetComponent<CanvasGroup>()) group->alpha = clip->fromAlpha;
    return true;
}

void UIAnimation::Stop() { current_ = -1; }

bool UIAnimation::IsPlaying() const {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size())) return false;
    return Elapsed() < clips[static_cast<std::size_t>(current_)].duration;
}

bool UIAnimation::IsPlaying(std::string_view name) const {
    return IsPlaying() && clips[static_cast<std::size_t>(current_)].name == name;
}

const std::string& UIAnimation::playing() const {
    static const std::string none;
    return IsPlaying() ? clips[static_cast<std::size_t>(current_)].name : none;
}

void UIAnimation::Update() {
    if (current_ < 0 || current_ >= static_cast<int>(clips.size())) return;
    const Clip& clip = clips[static_cast<std::size_t>(current_)];
    const float t = clip.duration > 0 ? math::Clamp01(Elapsed() / clip.duration) : 1.0f;
    if (clip.fadesGroup)
        if (auto* group = GetComponent<CanvasGroup>())
            group->alpha = math::Lerp(clip.fromAlpha, clip.toAlpha, t);
    // The last frame leaves the end value in place; then the clip is done.
    if (t >= 1) current_ = -1;
}

}  // namespace platform
