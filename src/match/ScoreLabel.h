// One row of the game-over ranking list: place, score, name, two backgrounds.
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
