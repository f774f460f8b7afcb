// Model with typed access to its application.
#pragma once
#include "framework/core/mvc/Model.h"

namespace Halvorn::Core::MVC {

template <typename A>
class ModelT : public Model {
public:
    A* app() { return dynamic_cast<A*>(Element::app()); }
};

}  // namespace Halvorn::Core::MVC
