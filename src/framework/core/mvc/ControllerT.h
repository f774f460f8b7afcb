// Controller with typed access to its application.
#pragma once
#include "framework/core/mvc/Controller.h"

namespace Halvorn::Core::MVC {

template <typename A>
class ControllerT : public Controller {
public:
    A* app() { return dynamic_cast<A*>(Element::app()); }
};

}  // namespace Halvorn::Core::MVC
