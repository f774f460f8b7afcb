// Shows the lobby's picture at the size it is shown: after the picture's turn
// has been taken (LoadingImageRandom, added before this), swaps the small
// picture for the same one drawn at the screen's size.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Image;
}  // namespace platform

class LoadingPictureSize : public platform::Component {
public:
    platform::Ref<platform::Image> image;

protected:
    void OnEnable() override;
};
