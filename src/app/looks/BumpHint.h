// A prop too big to eat answers the hero that walks into it: it flashes a
// warm outline colour for a moment, so a player learns the size rule by
// touching things. Looks only: it reads the hero's controller and asks the
// physics which props stand against it, and changes nothing but colours.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

class BumpHint : public platform::Component {
public:
    static constexpr platform::Color kFlash{1.0f, 0.55f, 0.2f, 1};
    static constexpr double kFlashSeconds = 0.45;  // real seconds
    static constexpr double kRest = 0.8;           // before the same prop flashes again

    // On the player's root.
    static BumpHint* Attach(platform::GameObject* root);
    // The prop flashing now, if any.
    platform::GameObject* flashing() const { return prop_.get(); }

protected:
    void LateUpdate() override;

private:
    void Start(platform::GameObject& prop, double now);
    void Restore();

    platform::Ref<platform::GameObject> prop_;
    std::vector<std::pair<platform::Ref<platform::MeshRenderer>, platform::Color>> tinted_;
    double until_ = 0;
    double restUntil_ = 0;
};
