// The values a notification carries: any mix (a scene name and its build
// index, a game's id...). Receivers know what their notification sends.
#pragma once
#include <any>
#include <vector>

namespace Halvorn::Core::MVC {

using NotificationData = std::vector<std::any>;

}  // namespace Halvorn::Core::MVC
