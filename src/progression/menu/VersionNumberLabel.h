// "version: " and the application's version, in a corner of the menu.
#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Text;
}  // namespace platform

class VersionNumberLabel : public platform::Component {
public:
    platform::Ref<platform::Text> versionLabel;

protected:
    void OnEnable() override;
};
