// The root of one application of the view base: owns (by finding them below
// itself) a model, a view and a controller, and delivers notifications to
// every controller in its object tree.
//
// On its first frame it announces the scene: "scene.load" once per process
// (the first application to start), then "scene.start"; later scene loads
// send "scene.load" again. Their data is [scene name, build index].
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/mvc/Element.h"
#include "platform/engine/Object.h"

namespace platform {
struct Scene;
}  // namespace platform

namespace Halvorn::Core::MVC {

class Model;
class View;
class Controller;

class BaseApplication : public Element {
public:
    static inline bool m_first_scene = true;

    int verbose = 0;  // log level of the elements of this application

    // The first of each below the application (its object included), found once.
    Model* model();
    View* view();
    Controller* controller();

    using Element::Notify;
    // Pre-order over the application's objects, children in order, none skipped;
    // each Controller component in component order.
    void Notify(std::string_view p_event, Element* p_target, const NotificationData& p_data);
    void Notify(std::string_view p_event, Element* p_target);

    // Scene loading for applications. The load happens at the end of the
    // frame; the asynchronous form reports "scene.load.progress" with
    // [scene name, progress 0..1] while it waits.
    void SceneLoad(const std::string& p_name);
    void SceneLoadAsync(const std::string& p_name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const platform::Scene& scene);
    NotificationData SceneData() const;
    void Deliver(platform::Transform* node, std::string_view p_event, Element* p_target,
                 const NotificationData& p_data);

    platform::Ref<Model> m_model;
    platform::Ref<View> m_view;
    platform::Ref<Controller> m_controller;
    std::vector<std::string> pendingLoads_;
    bool subscribed_ = false;
};

}  // namespace Halvorn::Core::MVC
