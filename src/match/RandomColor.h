// Gives a light one colour of its list, picked at random when it appears
// (street lamps and signs that should not all look alike).
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

class Light;

class RandomColor : public Component {
public:
    Ref<Light> randomLight;
    std::vector<Color> colorList;

protected:
    void Start() override;
};
