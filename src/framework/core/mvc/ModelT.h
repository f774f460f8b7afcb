// Model with typed access to its application.
#pragma once
#include "framework/core/mvc/Model.h"
#include "framework/core/mvc/TypedElement.h"

namespace Halvorn::Core::MVC {

template <typename A>
using ModelT = TypedElement<Model, A>;

}  // namespace Halvorn::Core::MVC
