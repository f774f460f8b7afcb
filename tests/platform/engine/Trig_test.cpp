#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/engine/Math.h"

using namespace platform;

namespace {
// Within one float step of the long double result, rounded.
void ExpectNear(float got, long double want, const char* what, float arg) {
    const float w = static_cast<float>(want);
    const float step = std::fabs(std::nextafter(w, std::numeric_limits<float>::infinity()) - w);
    EXPECT_LE(std::fabs(got - w), step) << what << "(" << arg << ") = " << got << ", not " << w;
}

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
}  // namespace

// Sweeps over the ranges a match uses (headings, turns, fields of view) and
// beyond, against the long double functions.
TEST(TrigTest, WithinOneStepOfTheExactValue) {
    std::uint32_t s = 12345;
    auto next = [&](float lo, float hi) {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(s >> 8) / 16777215.0f;
    };
    for (int i = 0; i < 200000; ++i) {
        const float a = next(-200, 200), u = next(-1, 1), x = next(-3, 3);
        ExpectNear(math::Sin(a), std::sin(static_cast<long double>(a)), "Sin", a);
        ExpectNear(math::Cos(a), std::cos(static_cast<long double>(a)), "Cos", a);
        ExpectNear(math::Tan(u), std::tan(static_cast<long double>(u)), "Tan", u);
        ExpectNear(math::Atan(a), std::atan(static_cast<long double>(a)), "Atan", a);
        ExpectNear(math::Atan2(u, x), std::atan2(static_cast<long double>(u), static_cast<long double>(x)),
                   "Atan2", u);
        ExpectNear(math::Asin(u), std::asin(static_cast<long double>(u)), "Asin", u);
        ExpectNear(math::Acos(u), std::acos(static_cast<long double>(u)), "Acos", u);
        if (HasFailure()) return;
    }
}

// The edges the C library defines, which callers rely on (a heading from a
// zero vector, a clamped sine at the pole).
TEST(TrigTest, EdgesAsTheCLibraryDefinesThem) {
    const float inf = std::numeric_limits<float>::infinity(), pi = 3.14159265358979f;
    struct Case {
        float y, x, want;
    };
    for (const Case c : {Case{0.0f, 0.0f, 0.0f},
                         {0.0f, -0.0f, pi},
                         {-0.0f, -0.0f, -pi},
                         {1, 0, pi / 2},
                         {-1, 0, -pi / 2},
                         {0, -1, pi},
                         {-0.0f, -1, -pi},
                         {1, -1, 3 * pi / 4},
                         {-1, -1, -3 * pi / 4},
                         {1, inf, 0},
                         {1, -inf, pi},
                         {inf, 1, pi / 2},
                         {inf, -inf, 3 * pi / 4}}) {
        EXPECT_EQ(math::Atan2(c.y, c.x), c.want) << "Atan2(" << c.y << ", " << c.x << ")";
        EXPECT_EQ(std::signbit(math::Atan2(c.y, c.x)), std::signbit(c.want)) << c.y << ", " << c.x;
    }
    EXPECT_EQ(math::Asin(1), pi / 2);
    EXPECT_EQ(math::Asin(-1), -pi / 2);
    EXPECT_EQ(math::Acos(-1), pi);
    EXPECT_EQ(math::Acos(1), 0.0f);
    EXPECT_EQ(Bits(math::Sin(-0.0f)), Bits(-0.0f));
    EXPECT_EQ(math::Cos(0), 1.0f);
    for (const float bad : {1.0001f, -2.0f})
        EXPECT_TRUE(std::isnan(math::Asin(bad)) && std::isnan(math::Acos(bad))) << bad;
    for (const float bad : {inf, -inf, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(std::isnan(math::Sin(bad)) && std::isnan(math::Cos(bad))) << bad;
}

// The rotations built on them are glm's, to within rounding.
TEST(TrigTest, RotationsAgreeWithGlm) {
    const Vec3 axis = glm::normalize(Vec3{0.3f, 1, -0.2f});
    for (const float angle : {0.0f, 0.001f, 1.0f, -2.5f, 3.14159f, 7.0f}) {
        const Quat ours = math::AngleAxis(angle, axis), theirs = glm::angleAxis(angle, axis);
        EXPECT_NEAR(glm::dot(ours, theirs), 1.0f, 1e-6f) << angle;
    }
    const Quat a = math::FromEuler({10, 20, 30});
    for (const Vec3 to : {Vec3{10, 20, 30.01f}, Vec3{0, 200, 0}, Vec3{-80, 5, 170}})
        for (const float t : {0.0f, 0.25f, 1.0f}) {
            const Quat b = math::FromEuler(to);
            EXPECT_NEAR(std::fabs(glm::dot(math::Slerp(a, b, t), glm::slerp(a, b, t))), 1.0f, 1e-5f) << t;
        }
    const Mat4 ours = math::Perspective(1.1f, 16.0f / 9, 0.3f, 500),
               theirs = glm::perspective(1.1f, 16.0f / 9, 0.3f, 500.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(ours[c][r], theirs[c][r], 1e-5f * (1 + std::fabs(theirs[c][r])));
}

// The exact floats of a sweep, the same in the browser build as here (its
// page plays the native match byte for byte only if they are): a change to
// these functions, or a C library's function put back in their place, shows
// here before it shows as a match that differs in one build.
namespace {
std::uint64_t TrigFingerprint() {
    std::uint64_t h = 1469598103934665603ull;
    std::uint32_t s = 4;
    auto mix = [&](float f) { h = (h ^ Bits(f)) * 1099511628211ull; };
    for (int i = 0; i < 100000; ++i) {
        s = s * 1664525u + 1013904223u;
        const float a = (static_cast<float>(s >> 8) / 16777215.0f - 0.5f) * 40.0f;
        mix(math::Sin(a));
        mix(math::Cos(a));
        mix(math::Tan(a * 0.07f));
        mix(math::Atan(a));
        mix(math::Atan2(a, 3.0f - a * 0.5f));
        mix(math::Asin(a / 20));
        mix(math::Acos(a / 20));
    }
    return h;
}
}  // namespace

TEST(TrigTest, SameFloatsInEveryBuild) { EXPECT_EQ(TrigFingerprint(), 0xe18d9cf0dc6985fcull); }
