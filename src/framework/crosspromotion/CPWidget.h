// The small widget in the menu: the current advertised game as a picture or a
// looping video with an advertising label. It refreshes to the next game every
// WidgetRefreshRate seconds while enabled and hides whenever there is nothing
// to show. A tap goes to the store or opens the confirmation window (the
// controller decides).
#pragma once
#include "framework/core/mvc/ViewT.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class GameObject;
class RawImage;
class VideoPlayer;
}  // namespace platform

namespace Halvorn::Core::CrossPromotion {

class CPApplication;

class CPWidget : public MVC::ViewT<CPApplication> {
public:
    static constexpr const char* kVideoTexture = "CP/Video";
    // The interval of a catalogue entry without one (a rate of 0 or less),
    // which would otherwise refresh every frame.
    static constexpr float kMinRefreshSeconds = 5;

    platform::Ref<platform::GameObject> widget;
    platform::Ref<platform::RawImage> image;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> advertisngLabel;
    platform::Ref<platform::VideoPlayer> videoPlayer;

    void Show();
    void Hide();
    void CallRefresh();
    void AdvertisingLoaded() { Show(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tapped();
    void VideoFailed(platform::VideoPlayer* player, const std::string& error);

    platform::RoutineId refresh_ = 0;
};

}  // namespace Halvorn::Core::CrossPromotion
