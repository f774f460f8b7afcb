// A colour as four floats in 0..1. Converts to and from Vec4 (x = r ... w = a)
// so that game code holding colours as vectors can pass them straight in.
#pragma once
#include <ostream>

#include "platform/engine/Math.h"

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vec4() const { return {r, g, b, a}; }

    // The same colour with another alpha (fading keeps red, green and blue).
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace platform
