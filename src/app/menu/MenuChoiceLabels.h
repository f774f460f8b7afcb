// Keeps the mode and map buttons of the menu showing the current choice.
#pragma once
#include "platform/engine/Component.h"

class Text;

class MenuChoiceLabels : public Component {
public:
    Ref<Text> modeLabel;
    Ref<Text> mapLabel;

    static const char* ModeName(int mode);
    static const char* MapCaption(int map);

protected:
    void Update() override;
};
