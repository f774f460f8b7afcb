// A role of the view base (Model, View, Controller) with typed access to its
// application A: app() answers an A, or null when the application is not one.
#pragma once
#include <type_traits>

#include "framework/core/mvc/Element.h"

namespace Halvorn::Core::MVC {

template <typename Role, typename A>
class TypedElement : public Role {
    static_assert(std::is_base_of_v<Element, Role>);

public:
    A* app() { return dynamic_cast<A*>(Element::app()); }
};

}  // namespace Halvorn::Core::MVC
