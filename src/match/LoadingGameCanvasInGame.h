// The loading panel shown in a match scene while the next match "connects".
#pragma once
#include <string>

#include "platform/engine/Component.h"

class Text;

class LoadingGameCanvasInGame : public Component {
public:
    Ref<GameObject> loadingChild;
    Ref<Text> text;

    void Show();
    void SetText(const std::string& msg);
};
