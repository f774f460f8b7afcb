// A light for the window back end to draw with. Maps are lit by one
// directional light; point and spot lights are here for effects.
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };
    enum class Shadows { None, Hard, Soft };

    Type type = Type::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // spot, full cone angle in degrees
    Shadows shadows = Shadows::None;
    int cullingMask = -1;
};

}  // namespace platform
