// Shows a score and the stored best, and credits the score.
#pragma once
#include "platform/engine/Component.h"

class Text;

class bestScore : public Component {
public:
    Ref<Text> scoreText;
    Ref<Text> bestScoreText;
    int score = 0;

    void showScore();
};
