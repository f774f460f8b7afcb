// Keeps the mode and map buttons of the menu showing the current choice.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class MenuChoiceLabels : public platform::Component {
public:
    platform::Ref<platform::Text> modeLabel;
    platform::Ref<platform::Text> mapLabel;

    static const char* ModeName(int mode);
    static const char* MapCaption(int map);

protected:
    void Update() override;
};
