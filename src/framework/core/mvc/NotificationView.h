// A NotificationViewT for any application.
#pragma once
#include "framework/core/mvc/BaseApplication.h"
#include "framework/core/mvc/NotificationViewT.h"

namespace Halvorn::Core::MVC {

class NotificationView : public NotificationViewT<BaseApplication> {};

}  // namespace Halvorn::Core::MVC
