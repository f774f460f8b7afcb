// Builds the cross-promotion into a scene: the application object (model,
// view, controller) and the confirmation window on a canvas of its own over
// the scene's UI, both kept across scene loads, and the widget in the
// lower-left corner of widgetParent (a full-screen panel of the scene's
// canvas, so it fades with that panel; without one, on the window's canvas).
// The menu's builder calls it each time; later calls only add the widget.
// Without a catalogue address it builds nothing, so nothing is shown or
// requested.
#pragma once
#include <string>

namespace platform {
class Transform;
}  // namespace platform

namespace Halvorn::Core::CrossPromotion {

class CPApplication;

class CPBuilder {
public:
    static constexpr int kSortingOrder = 50;  // above the menu's canvases

    // catalogueUrl: empty takes the game configuration's. Null when none is set.
    static CPApplication* Build(platform::Transform* widgetParent = nullptr,
                                const std::string& catalogueUrl = {});
    // The address the command line gave, used by every later Build.
    static inline std::string catalogueUrlOverride;
};

}  // namespace Halvorn::Core::CrossPromotion
