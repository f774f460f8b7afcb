#include "framework/core/mvc/BaseApplication.h"

#include <algorithm>

#include "framework/core/mvc/Controller.h"
#include "framework/core/mvc/Model.h"
#include "framework/core/mvc/View.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

using namespace platform;

namespace Halvorn::Core::MVC {

namespace {
constexpr int kTraceLevel = 6;

std::string TargetText(Element* target) {
    if (!target) return "null";
    return target->gameObject()->name() + " (" + target->TypeName() + ")";
}
}  // namespace

Model* BaseApplication::model() {
    if (!m_model) m_model = GetComponentInChildren<Model>();
    return m_model.get();
}

View* BaseApplication::view() {
    if (!m_view) m_view = GetComponentInChildren<View>();
    return m_view.get();
}

Controller* BaseApplication::controller() {
    if (!m_controller) m_controller = GetComponentInChildren<Controller>();
    return m_controller.get();
}

void BaseApplication::Notify(std::string_view p_event, Element* p_target, const NotificationData& p_data) {
    // Checked before the text is built: views notify every frame while held.
    if (verbose >= kTraceLevel) Log(std::string(p_event) + " [" + TargetText(p_target) + "]", kTraceLevel);
    Deliver(transform(), p_event, p_target, p_data);
}

void BaseApplication::Notify(std::string_view p_event, Element* p_target) { Notify(p_event, p_target, {}); }

void BaseApplication::Deliver(Transform* node, std::string_view p_event, Element* p_target,
                              const NotificationData& p_data) {
    // By index throughout: a controller may add components or children.
    GameObject* go = node->gameObject();
    for (std::size_t i = 0; i < go->components().size(); ++i)
        if (auto* c = dynamic_cast<Controller*>(go->components()[i].get()))
            c->OnNotification(p_event, p_target, p_data);
    for (std::size_t i = 0; i < node->children().size(); ++i)
        Deliver(node->children()[i], p_event, p_target, p_data);
}

NotificationData BaseApplication::SceneData() const {
    const Scene& active = SceneManager::GetActiveScene();
    return {active.name, active.buildIndex};
}

void BaseApplication::Start() {
    pendingLoads_.clear();
    if (m_first_scene) {
        m_first_scene = false;
        Notify("scene.load", this, SceneData());
    }
    Notify("scene.start", this, SceneData());
    if (!subscribed_) {
        SceneManager::sceneLoaded.Add(Delegate<const Scene&>::Bind<&BaseApplication::OnSceneLoaded>(this));
        subscribed_ = true;
    }
}

void BaseApplication::OnDestroy() {
    if (subscribed_)
        SceneManager::sceneLoaded.Remove(Delegate<const Scene&>::Bind<&BaseApplication::OnSceneLoaded>(this));
    subscribed_ = false;
}

void BaseApplication::OnSceneLoaded(const Scene& scene) {
    auto it = std::find(pendingLoads_.begin(), pendingLoads_.end(), scene.name);
    if (it != pendingLoads_.end()) {
        Notify("scene.load.progress", this, {scene.name, 1.0f});
        pendingLoads_.erase(it);
    }
    Notify("scene.load", this, SceneData());
}

void BaseApplication::SceneLoad(const std::string& p_name) { SceneManager::LoadScene(p_name); }

void BaseApplication::SceneLoadAsync(const std::string& p_name) {
    pendingLoads_.push_back(p_name);
    Notify("scene.load.progress", this, {p_name, 0.0f});
    SceneManager::LoadScene(p_name);
}

}  // namespace Halvorn::Core::MVC
