// A loading screen's picture: every showing takes the next one in turn
// ("last_loading_image"), wrapping at the end.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class Image;
}  // namespace platform

class LoadingImageRandom : public platform::Component {
public:
    static constexpr std::string_view kLastImageKey = "last_loading_image";

    platform::Ref<platform::Image> image;
    std::vector<std::string> images;  // sprites

protected:
    void OnEnable() override;
};
