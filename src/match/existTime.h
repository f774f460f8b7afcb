// Removes its object a while after it appears (effects such as "dead_fx").
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class existTime : public Component {
public:
    float eTime = 2;

protected:
    void Start() override { GameObject::Destroy(gameObject(), eTime); }
};
