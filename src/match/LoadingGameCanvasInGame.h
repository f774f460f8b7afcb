// The loading panel shown in a match scene while the next match "connects".
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class LoadingGameCanvasInGame : public platform::Component {
public:
    platform::Ref<platform::GameObject> loadingChild;
    platform::Ref<platform::Text> text;

    void Show();
    void SetText(const std::string& msg);
};
