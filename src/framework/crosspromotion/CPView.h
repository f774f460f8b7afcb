// The cross-promotion view: where the controller finds the widget and the
// confirmation window.
#pragma once
#include "framework/core/mvc/ViewT.h"
#include "platform/engine/Object.h"

namespace Halvorn::Core::CrossPromotion {

class CPApplication;
class CPConfirmationWindow;
class CPWidget;

class CPView : public MVC::ViewT<CPApplication> {
public:
    platform::Ref<CPConfirmationWindow> confirmationWindow;  // set by the scene
    platform::Ref<CPWidget> widget;                          // each widget sets itself when enabled
};

}  // namespace Halvorn::Core::CrossPromotion
