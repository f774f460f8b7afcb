#include "framework/core/mvc/RaycastView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RaycastHit.h"

using namespace platform;

namespace Halvorn::Core::MVC {

void RaycastView::Awake() {
    colliders.clear();
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(c);
    down = over = false;
    hold = 0;
}

bool RaycastView::HitTest() const {
    const Camera* camera = view ? view.get() : Camera::main();
    if (!camera) return false;
    // On a phone the pointer is the finger; the mouse only where there is none.
    const Vec2 pointer = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    const Ray ray = camera->ScreenPointToRay(pointer);
    RaycastHit hit;
    for (const Ref<Collider>& c : colliders)
        if (c && c->Raycast(ray.origin, ray.direction, hit, kMaxDistance)) return true;
    return false;
}

void RaycastView::UpdateNames() {
    if (namesFor_ == notification && !over_.empty()) return;
    namesFor_ = notification;
    over_ = notification + "@over";
    out_ = notification + "@out";
    down_ = notification + "@down";
    hold_ = notification + "@hold";
    up_ = notification + "@up";
    click_ = notification + "@click";
}

void RaycastView::Send(const std::string& event) { Notify(event); }

void RaycastView::Update() {
    UpdateNames();
    const bool hit = HitTest();
    const bool pressed = hit && (Input::GetMouseButton(0) || Input::touchCount() == 1);

    if (over && !hit) Send(out_);
    if (!over && hit) Send(over_);
    over = hit;

    if (!down) {
        if (!pressed) return;
        Send(down_);
        hold = 0;
    } else if (!pressed) {
        Send(up_);
        if (hit) Send(click_);
        hold = 0;
        down = false;
        return;
    }
    down = true;
    Send(hold_);
    hold += Time::unscaledDeltaTime();
}

}  // namespace Halvorn::Core::MVC
