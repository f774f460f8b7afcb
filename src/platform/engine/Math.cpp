#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace math {

Quat FromEuler(Vec3 d) {
    const Vec3 r = d * kDeg2Rad;
    const Quat qx = AngleAxis(r.x, Vec3{1, 0, 0});
    const Quat qy = AngleAxis(r.y, Vec3{0, 1, 0});
    const Quat qz = AngleAxis(r.z, Vec3{0, 0, 1});
    return qy * qx * qz;
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of FromEuler (Y * X * Z), angles in [0, 360).
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sinX) > 0.9999f) {
        x = std::copysign(kPi / 2, sinX);
        y = Atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    } else {
        x = Asin(sinX);
        y = Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float deg = rad * kRad2Deg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9995f) deg = 0;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length2(forward) < 1e-12f) return Identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length2(r) < 1e-12f) r = Vec3{1, 0, 0};
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float MoveTowards(float c, float t, float maxDelta) {
    if (std::fabs(t - c) <= maxDelta) return t;
    return c + std::copysign(maxDelta, t - c);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0.0f;
    }
    return out;
}

Vec3 SmoothDamp(Vec3 c, Vec3 t, Vec3& v, float st, float dt, float maxSpeed) {
    return {SmoothDamp(c.x, t.x, v.x, st, dt, maxSpeed), SmoothDamp(c.y, t.y, v.y, st, dt, maxSpeed),
            SmoothDamp(c.z, t.z, v.z, st, dt, maxSpeed)};
}

}  // namespace math

}  // namespace platform
