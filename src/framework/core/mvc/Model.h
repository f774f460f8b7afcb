// The data role of an application.
#pragma once
#include "framework/core/mvc/Element.h"

namespace Halvorn::Core::MVC {

class Model : public Element {};

}  // namespace Halvorn::Core::MVC
