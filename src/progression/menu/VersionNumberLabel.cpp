#include "progression/menu/VersionNumberLabel.h"

#include <string>

#include "platform/system/Application.h"
#include "platform/ui/Text.h"

void VersionNumberLabel::OnEnable() {
    if (versionLabel) versionLabel->text = "version: " + std::string(Application::version);
}
