// BaseApplication with typed access to its model, view and controller.
#pragma once
#include "framework/core/mvc/BaseApplication.h"
#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/Model.h"
#include "framework/core/mvc/View.h"

namespace Halvorn::Core::MVC {

template <typename M, typename V, typename C>
class BaseApplicationT : public BaseApplication {
public:
    M* model() { return dynamic_cast<M*>(BaseApplication::model()); }
    V* view() { return dynamic_cast<V*>(BaseApplication::view()); }
    C* controller() { return dynamic_cast<C*>(BaseApplication::controller()); }
};

}  // namespace Halvorn::Core::MVC
