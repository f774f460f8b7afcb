// The game's own trigonometry. The C library's sin, cos, atan2 and asin are
// not the same functions everywhere: glibc and the browser build's musl round
// some arguments to neighbouring floats, and one such float in a heading or a
// turn is enough for another match from the same seed. These use only +, -,
// *, / and sqrt on doubles, which IEEE rounds the same way on every platform,
// so every build gets the same floats.
#include <cmath>

#include "platform/engine/Math.h"

namespace platform {

namespace math {
namespace {
constexpr double kPiD = 3.14159265358979323846;
constexpr double kHalfPiD = kPiD / 2;
// pi/2 in two parts, so that x - k * pi/2 keeps its low bits (Cody and Waite).
constexpr double kHalfPiHi = 1.57079632679489655800e+00;
constexpr double kHalfPiLo = 6.12323399573676603587e-17;

// Taylor series on [-pi/4, pi/4]: the first term left out is below 1e-17.
double SinNear(double x) {
    const double x2 = x * x;
    double p = -1.0 / 355687428096000.0;  // -1/17!
    p = p * x2 + 1.0 / 1307674368000.0;   // 1/15!
    p = p * x2 - 1.0 / 6227020800.0;      // 1/13!
    p = p * x2 + 1.0 / 39916800.0;        // 1/11!
    p = p * x2 - 1.0 / 362880.0;          // 1/9!
    p = p * x2 + 1.0 / 5040.0;            // 1/7!
    p = p * x2 - 1.0 / 120.0;
    p = p * x2 + 1.0 / 6.0;
    return x - x * x2 * p;
}
double CosNear(double x) {
    const double x2 = x * x;
    double p = 1.0 / 6402373705728000.0;  // 1/18!
    p = p * x2 - 1.0 / 20922789888000.0;  // 1/16!
    p = p * x2 + 1.0 / 87178291200.0;     // 1/14!
    p = p * x2 - 1.0 / 479001600.0;       // 1/12!
    p = p * x2 + 1.0 / 3628800.0;         // 1/10!
    p = p * x2 - 1.0 / 40320.0;           // 1/8!
    p = p * x2 + 1.0 / 720.0;
    p = p * x2 - 1.0 / 24.0;
    p = p * x2 + 1.0 / 2.0;
    return 1.0 - x2 * p;
}

void SinCos(double x, double& s, double& c) {
    if (!std::isfinite(x)) {
        s = c = x - x;  // NaN
        return;
    }
    if (x == 0) {  // the series would turn -0 into +0
        s = x, c = 1;
        return;
    }
    const double k = std::nearbyint(x / kHalfPiD);
    const double r = (x - k * kHalfPiHi) - k * kHalfPiLo;
    const double sr = SinNear(r), cr = CosNear(r);
    switch (static_cast<long long>(std::fmod(k, 4.0) + 4.0) & 3) {
        case 0:
            s = sr, c = cr;
            break;
        case 1:
            s = cr, c = -sr;
            break;
        case 2:
            s = -sr, c = -cr;
            break;
        default:
            s = -cr, c = sr;
            break;
    }
}

double AtanD(double x) {
    const bool negative = x < 0;
    x = std::fabs(x);
    const bool inverted = x > 1;
    if (inverted) x = 1 / x;
    // atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))), twice: |x| <= tan(pi/16) < 0.2,
    // where the series' first term left out (x^27 / 27) is below 1e-20.
    x = x / (1 + std::sqrt(1 + x * x));
    x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double p = 1.0 / 25;
    for (int n = 11; n >= 0; --n) p = p * -x2 + 1.0 / (2 * n + 1);
    double a = 4 * x * p;
    if (inverted) a = kHalfPiD - a;
    return negative ? -a : a;
}

double Atan2D(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (y == 0) return std::signbit(x) ? std::copysign(kPiD, y) : y;
    if (x == 0) return std::copysign(kHalfPiD, y);
    if (std::isinf(x)) {
        if (std::isinf(y)) return std::copysign(x > 0 ? kPiD / 4 : 3 * kPiD / 4, y);
        return x > 0 ? std::copysign(0.0, y) : std::copysign(kPiD, y);
    }
    if (std::isinf(y)) return std::copysign(kHalfPiD, y);
    const double a = AtanD(y / x);
    if (x > 0) return a;
    return y > 0 ? a + kPiD : a - kPiD;
}
}  // namespace

float Sin(float x) {
    double s, c;
    SinCos(x, s, c);
    return static_cast<float>(s);
}
float Cos(float x) {
    double s, c;
    SinCos(x, s, c);
    return static_cast<float>(c);
}
float Tan(float x) {
    double s, c;
    SinCos(x, s, c);
    return static_cast<float>(s / c);
}
float Atan(float x) { return static_cast<float>(AtanD(x)); }
float Atan2(float y, float x) { return static_cast<float>(Atan2D(y, x)); }
float Asin(float x) {
    const double d = x;
    if (!(std::fabs(d) <= 1)) return std::nanf("");
    return static_cast<float>(Atan2D(d, std::sqrt((1 - d) * (1 + d))));
}
float Acos(float x) {
    const double d = x;
    if (!(std::fabs(d) <= 1)) return std::nanf("");
    return static_cast<float>(Atan2D(std::sqrt((1 - d) * (1 + d)), d));
}

Quat AngleAxis(float radians, Vec3 axis) {
    const float s = Sin(radians * 0.5f);
    return Quat{Cos(radians * 0.5f), axis.x * s, axis.y * s, axis.z * s};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    // glm::slerp, on the functions above.
    Quat z = to;
    float cosTheta = glm::dot(from, to);
    if (cosTheta < 0) {
        z = -to;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 1 - glm::epsilon<float>())
        return Quat{glm::mix(from.w, z.w, t), glm::mix(from.x, z.x, t), glm::mix(from.y, z.y, t),
                    glm::mix(from.z, z.z, t)};
    const float angle = Acos(cosTheta);
    return (Sin((1 - t) * angle) * from + Sin(t * angle) * z) / Sin(angle);
}

Mat4 Perspective(float fovYRadians, float aspect, float zNear, float zFar) {
    // glm::perspective (right-handed, depth -1 to 1), on Tan above.
    const float tanHalf = Tan(fovYRadians / 2);
    Mat4 m(0.0f);
    m[0][0] = 1 / (aspect * tanHalf);
    m[1][1] = 1 / tanHalf;
    m[2][2] = -(zFar + zNear) / (zFar - zNear);
    m[2][3] = -1;
    m[3][2] = -(2 * zFar * zNear) / (zFar - zNear);
    return m;
}

}  // namespace math

}  // namespace platform
