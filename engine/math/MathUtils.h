#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

/// RGBA colour, each channel in [0, 1].
using Color = glm::vec4;

/// World axes: left-handed, +x right, +y up, +z forward.
namespace Axis {
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

namespace Math {

/// Rotation from Euler angles in degrees, applied about z, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);
/// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of Euler.
glm::vec3 ToEuler(const glm::quat& rotation);
/// Rotation that turns +z onto forward with up as close to the given up as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Axis::Up);
/// Rotation by an angle in degrees about an axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
/// Normalised linear interpolation of rotations (t clamped to [0, 1]).
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
/// Spherical interpolation of rotations (t clamped to [0, 1]).
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
/// Angle in degrees between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);

/// The unit vector along v, or zero when v is shorter than 1e-5.
glm::vec3 Normalize(const glm::vec3& v);
glm::vec2 Normalize(const glm::vec2& v);
/// Moves current toward target by at most maxDelta, never overshooting.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
/// Linear interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
/// Linear interpolation without clamping t.
float LerpUnclamped(float a, float b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
float Clamp01(float v);
/// Where value lies between a and b, clamped to [0, 1] (0 when a equals b).
float InverseLerp(float a, float b, float value);
/// Angle in degrees between two directions, 0 to 180.
float Angle(const glm::vec3& from, const glm::vec3& to);
/// Rounds to the nearest whole number, a half going to the even neighbour.
int RoundToInt(float v);

} // namespace Math
} // namespace Engine
