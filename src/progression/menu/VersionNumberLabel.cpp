#include "progression/menu/VersionNumberLabel.h"

#include <string>

#include "platform/system/Application.h"
#include "platform/ui/Text.h"

using namespace platform;

void VersionNumberLabel::OnEnable() {
    if (versionLabel) versionLabel->text = "version: " + std::string(Application::version);
}
