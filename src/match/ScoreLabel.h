// One row of the game-over list: place, score and name, on two background images.
#pragma once
#include "platform/engine/Component.h"

class Text;
class Image;

class ScoreLabel : public Component {
public:
    Ref<Text> placeText;
    Ref<Text> scoreText;
    Ref<Text> playerText;
    Ref<Image> back1;
    Ref<Image> back2;
};
