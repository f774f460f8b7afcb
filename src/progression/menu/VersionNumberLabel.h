// "version: " and the application's version, in a corner of the menu.
#pragma once
#include "platform/engine/Component.h"

class Text;

class VersionNumberLabel : public Component {
public:
    Ref<Text> versionLabel;

protected:
    void OnEnable() override;
};
