// Anything that belongs to an application of the view base: it can reach its
// application, send notifications through it and log under its verbosity.
//
// The application is the first BaseApplication among the loaded scene
// objects, found on first use and kept. An element in a scene without one
// has nowhere to send: its notifications are dropped with a log line.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/mvc/NotificationData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Transform;
}  // namespace platform

namespace Halvorn::Core::MVC {

class BaseApplication;

class Element : public platform::Component {
public:
    BaseApplication* app();

    // Delivers (p_event, this element, p_data) to every controller of the application.
    void Notify(std::string_view p_event, const NotificationData& p_data = {});
    // The same after p_delay seconds of game time (a timed sequence on the application).
    void Notify(float p_delay, std::string p_event, NotificationData p_data = {});

    // "<type name>> p_msg" in the diagnostic log, when the application's
    // verbose is at least p_verbose (level 0 always writes).
    void Log(std::string_view p_msg, int p_verbose = 0);

    // Depth-first, pre-order: p_callback on each object; answering false
    // skips that object's children.
    using TraverseCallback = std::function<bool(platform::Transform*)>;
    void Traverse(const TraverseCallback& p_callback);
    void OnTraverseStep(platform::Transform* p_target, const TraverseCallback& p_callback);

    // The unqualified name of this element's class, for logs.
    std::string TypeName() const;

private:
    static platform::Routine DelayedNotify(platform::Ref<BaseApplication> application, float delay,
                                           std::string event, platform::Ref<Element> target,
                                           NotificationData data);

    platform::Ref<BaseApplication> m_app;
};

}  // namespace Halvorn::Core::MVC
