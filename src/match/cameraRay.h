// Fades the prop or scenery piece in the middle of the main camera's view, so
// that the player is never hidden behind a house, and restores it once the
// view moves on.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/physics/RaycastHit.h"

class cameraRay : public platform::Component {
public:
    static constexpr float kFadedAlpha = 0.2f;

    platform::Ref<platform::GameObject> hitObj;  // the object faded now

    // Sets the alpha of "_Color" on every material of the object (and, when
    // it has children, of its whole tree), keeping the colour.
    static void SetAlpha(platform::GameObject& go, float alpha);

protected:
    void Awake() override { hits_.reserve(32); }  // a ray meets a few props and walls at most
    void FixedUpdate() override;

private:
    std::vector<platform::RaycastHit> hits_;  // kept from step to step: a steady step allocates nothing
};
