#include "framework/core/mvc/Element.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/core/mvc/BaseApplication.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::MVC {

namespace {
// "Halvorn::Core::MVC::ViewT<Game::App>" -> "ViewT<Game::App>": the namespace
// of the class itself goes, its template arguments stay as they are.
std::string Unqualified(const std::string& name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}
}  // namespace

BaseApplication* Element::app() {
    if (!m_app) m_app = FindObjectOfType<BaseApplication>();
    return m_app.get();
}

void Element::Notify(std::string_view p_event, const NotificationData& p_data) {
    if (BaseApplication* a = app()) {
        a->Notify(p_event, this, p_data);
        return;
    }
    ::Log::Error("{}> no application in the scene to deliver \"{}\" to", TypeName(), p_event);
}

void Element::Notify(float p_delay, std::string p_event, NotificationData p_data) {
    BaseApplication* a = app();
    if (!a) {
        ::Log::Error("{}> no application in the scene to deliver \"{}\" to", TypeName(), p_event);
        return;
    }
    a->StartRoutine(DelayedNotify(a, p_delay, std::move(p_event), this, std::move(p_data)));
}

Routine Element::DelayedNotify(Ref<BaseApplication> application, float delay, std::string event,
                               Ref<Element> target, NotificationData data) {
    co_await WaitSeconds{delay};
    // The sender may be gone by now; the notification still goes out.
    if (BaseApplication* a = application.get()) a->Notify(event, target.get(), data);
}

void Element::Log(std::string_view p_msg, int p_verbose) {
    BaseApplication* a = app();
    const int level = a ? a->verbose : 0;
    if (level < p_verbose) return;
    ::Log::Info(TypeName() + "> " + std::string(p_msg));
}

void Element::Traverse(const TraverseCallback& p_callback) { OnTraverseStep(transform(), p_callback); }

void Element::OnTraverseStep(Transform* p_target, const TraverseCallback& p_callback) {
    if (!p_target || !p_callback(p_target)) return;
    // By index: a callback may add children as we go.
    for (std::size_t i = 0; i < p_target->children().size(); ++i)
        OnTraverseStep(p_target->children()[i], p_callback);
}

std::string Element::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return Unqualified(status == 0 && demangled ? demangled.get() : mangled);
}

}  // namespace Halvorn::Core::MVC
