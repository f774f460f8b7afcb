// One row of the game-over list: place, score and name, on two background images.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

class ScoreLabel : public platform::Component {
public:
    platform::Ref<platform::Text> placeText;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::Text> playerText;
    platform::Ref<platform::Image> back1;
    platform::Ref<platform::Image> back2;
};
