// Builds the cross-promotion into a scene: the application object (model,
// view, controller) and, on a canvas of its own drawn over the scene's UI,
// the widget in the lower-left corner and the confirmation window. Scene
// builders (the menu) call it once; without a catalogue address it builds
// nothing, so nothing is shown or requested.
#pragma once
#include <string>

class GameObject;

namespace Halvorn::Core::CrossPromotion {

class CPApplication;

class CPBuilder {
public:
    static constexpr int kSortingOrder = 50;  // above the menu's canvases

    // catalogueUrl: empty takes the game configuration's. Null when none is set.
    static CPApplication* Build(const std::string& catalogueUrl = {});
    // The address the command line gave, used by every later Build.
    static inline std::string catalogueUrlOverride;
};

}  // namespace Halvorn::Core::CrossPromotion
