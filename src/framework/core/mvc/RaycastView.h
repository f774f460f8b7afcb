// A view that turns the pointer on its colliders into notifications:
// `notification` + "@over" / "@out" as the pointer comes onto them or leaves,
// "@down" and then "@hold" every frame while pressed, "@up" on release and
// "@click" when released while still over them. All are sent with no data.
//
// The colliders are those on the view's object and below it when it is
// created; a ray from `view` (or the main camera) through the pointer hits
// the view when one of them is within 1000 units. A press is the primary
// mouse button or exactly one finger.
#pragma once
#include <string>
#include <vector>

#include "framework/core/mvc/NotificationView.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace Halvorn::Core::MVC {

class RaycastView : public NotificationView {
public:
    static constexpr float kMaxDistance = 1000.0f;

    bool down = false;
    bool over = false;
    float hold = 0;  // seconds pressed, in real time
    std::vector<platform::Ref<platform::Collider>> colliders;
    platform::Ref<platform::Camera> view;

protected:
    void Awake() override;
    void Update() override;

private:
    bool HitTest() const;
    void Send(const std::string& event);
    void UpdateNames();

    // Built once per notification prefix, so a held press costs no allocation a frame.
    std::string namesFor_;
    std::string over_, out_, down_, hold_, up_, click_;
};

}  // namespace Halvorn::Core::MVC
