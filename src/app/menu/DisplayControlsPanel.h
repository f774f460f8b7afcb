// Builds the Display & Controls panel over the menu's canvas, hidden, to be
// opened from the settings panel whose group is given.
#pragma once

namespace platform {
class CanvasGroup;
}  // namespace platform

class DisplayControlsDialog;
namespace platform {
class Transform;
}  // namespace platform

class DisplayControlsPanel {
public:
    static DisplayControlsDialog* Build(platform::Transform* canvas, platform::CanvasGroup* settings);
};
