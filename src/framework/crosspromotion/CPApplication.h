// The cross-promotion application: model, view and controller below one
// object, talking through notifications.
#pragma once
#include "framework/core/mvc/BaseApplicationT.h"
#include "framework/crosspromotion/CPController.h"
#include "framework/crosspromotion/CPModel.h"
#include "framework/crosspromotion/CPView.h"

namespace Halvorn::Core::CrossPromotion {

class CPApplication : public MVC::BaseApplicationT<CPModel, CPView, CPController> {};

}  // namespace Halvorn::Core::CrossPromotion
