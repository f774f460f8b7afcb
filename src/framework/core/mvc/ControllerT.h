// Controller with typed access to its application.
#pragma once
#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/TypedElement.h"

namespace Halvorn::Core::MVC {

template <typename A>
using ControllerT = TypedElement<Controller, A>;

}  // namespace Halvorn::Core::MVC
