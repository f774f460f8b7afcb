// The engine's math types. glm underneath; the game uses these names.
#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructor order is (w, x, y, z)
using Mat4 = glm::mat4;

namespace math {
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// Trigonometry that gives the same floats in every build (Trig.cpp): what
// decides a match uses these, not the C library's.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Atan(float x);
float Atan2(float y, float x);
float Asin(float x);
float Acos(float x);
// glm::angleAxis, glm::slerp and glm::perspective on the functions above.
Quat AngleAxis(float radians, Vec3 axis);
Quat Slerp(const Quat& from, const Quat& to, float t);
Mat4 Perspective(float fovYRadians, float aspect, float zNear, float zFar);

// Euler angles in degrees, applied Z, then X, then Y (the usual game-engine order).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& q);
inline Quat Identity() { return Quat{1, 0, 0, 0}; }
// Rotation that looks along forward (+Z of the object) with the given up.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
float Clamp01(float v);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
// Critically damped spring toward target, as game engines' smooth-damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);
}  // namespace math

}  // namespace platform
