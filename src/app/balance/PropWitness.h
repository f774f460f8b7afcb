// Sits on a map prop, ahead of its objScore, for the balance report: sees each
// mouth that reaches the prop before the prop pays out, so the eater's level
// is still the one it had when it ate, and notices when a bot grabs the prop.
#pragma once
#include "platform/engine/Component.h"

class PropWitness : public platform::Component {
protected:
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    bool grabbed_ = false;
};
