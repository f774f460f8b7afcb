// A view that names its notifications: they are sent as `notification`
// followed by "@" and what happened ("cp.banner@click").
#pragma once
#include <string>

#include "framework/core/mvc/ViewT.h"

namespace Halvorn::Core::MVC {

template <typename A>
class NotificationViewT : public ViewT<A> {
public:
    std::string notification;
};

}  // namespace Halvorn::Core::MVC
