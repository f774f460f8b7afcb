// Named animations of a user-interface object ("CanvasGroupFadeOut",
// "CanvasGroupFadeIn"). One plays at a time; IsPlaying(name) is true from
// Play(name) until the clip's duration has passed in game time (or in real
// time with useUnscaledTime), so a sequence can wait for it frame by frame.
// A clip may fade the CanvasGroup on the same object from one opacity to
// another over its length; switching the component or its object off stops
// the clip.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class UIAnimation : public Component {
public:
    struct Clip {
        std::string name;
        float duration = 0.25f;  // seconds
        bool fadesGroup = false;
        float fromAlpha = 1, toAlpha = 1;
    };

    std::vector<Clip> clips;
    bool useUnscaledTime = false;

    // Adds or replaces a clip.
    UIAnimation& AddClip(Clip clip);
    const Clip* FindClip(std::string_view name) const;

    // Starts a clip from its beginning. False (and nothing starts) when there
    // is no such clip or the component is not active and enabled.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;
    // The clip playing, or empty.
    const std::string& playing() const;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    double Now() const;
    float Elapsed() const;

    int current_ = -1;  // index into clips
    double startedAt_ = 0;
};

}  // namespace platform
