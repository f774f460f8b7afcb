// Shows a score and the stored best, and credits the score.
#pragma once
#include <string_view>

#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class bestScore : public platform::Component {
public:
    static constexpr std::string_view kBestScoreKey = "bestScore";
    static constexpr std::string_view kTotalScoreKey = "totalScore";

    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::Text> bestScoreText;
    int score = 0;

    void showScore();
};
