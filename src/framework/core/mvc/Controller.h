// The logic role of an application: receives every notification delivered in
// the application's object tree.
#pragma once
#include <string_view>

#include "framework/core/mvc/Element.h"

namespace Halvorn::Core::MVC {

class Controller : public Element {
public:
    virtual void OnNotification(std::string_view /*p_event*/, Element* /*p_target*/,
                                const NotificationData& /*p_data*/) {}
};

}  // namespace Halvorn::Core::MVC
