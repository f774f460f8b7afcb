// The presentation role of an application.
#pragma once
#include "framework/core/mvc/Element.h"

namespace Halvorn::Core::MVC {

class View : public Element {};

}  // namespace Halvorn::Core::MVC
