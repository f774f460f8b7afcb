// View with typed access to its application.
#pragma once
#include "framework/core/mvc/TypedElement.h"
#include "framework/core/mvc/View.h"

namespace Halvorn::Core::MVC {

template <typename A>
using ViewT = TypedElement<View, A>;

}  // namespace Halvorn::Core::MVC
