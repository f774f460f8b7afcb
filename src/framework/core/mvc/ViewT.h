// View with typed access to its application.
#pragma once
#include "framework/core/mvc/View.h"

namespace Halvorn::Core::MVC {

template <typename A>
class ViewT : public View {
public:
    A* app() { return dynamic_cast<A*>(Element::app()); }
};

}  // namespace Halvorn::Core::MVC
