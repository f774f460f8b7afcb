// One generated shape inside a model: which shape, where it sits in the
// model, its own colour, and whether the renderer's material colour (the
// skin, or a prop's level colour) tints it or it keeps its colour (eyes,
// windows, wheels).
#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"

namespace platform {

struct ModelPart {
    std::string mesh = "box";
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // Euler degrees
    Vec3 scale{1, 1, 1};
    Color color = Color::White();
    bool tinted = true;

    Mat4 Matrix() const;

    // A part that keeps its own colour, and one the material colour tints.
    static ModelPart Fixed(std::string mesh, Vec3 position, Vec3 scale, Color color,
                           Vec3 rotation = {0, 0, 0}) {
        return {std::move(mesh), position, rotation, scale, color, false};
    }
    static ModelPart Tinted(std::string mesh, Vec3 position, Vec3 scale, Color shade = Color::White(),
                            Vec3 rotation = {0, 0, 0}) {
        return {std::move(mesh), position, rotation, scale, shade, true};
    }
};

}  // namespace platform
