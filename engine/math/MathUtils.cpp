/*
 * Builds and reads rotations, and offers interpolation, stepping and angle helpers for scalars and
 * vectors. Angles go in and out in degrees and are converted to radians only around the
 * trigonometry. Euler and ToEuler share one axis order, so a change to either must be matched in
 * the other.
 */
#include "engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine::Math {

namespace {
constexpr float kEpsilon = 1e-5f;
constexpr float kRadToDeg = 57.29577951308232f;

// fmod keeps the sign, so -90 stays -90 and then becomes 270. A tiny negative value plus 360 can
// round to exactly 360, which the last line turns into 0 to keep the range half-open.
float WrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}
} // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    // The axis may have any length but zero, since normalizing divides by it.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

glm::quat Euler(float x, float y, float z) {
    // z first, then x, then y: the rightmost factor applies first.
    return glm::normalize(AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward));
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    const glm::quat q = glm::normalize(rotation);
    // Rotation matrix R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Within about a quarter degree of x = 90 or -90, cos x nearly vanishes and both atan2 calls
    // would read pairs close to zero. The other branch keeps only the combined turn: Euler(90, 50,
    // 20) reads back as (90, 30, 0), the same rotation.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = Normalize(forward);
    if (f == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward or is zero, so another axis that
    // is not parallel to forward stands in.
    if (glm::length(r) < kEpsilon)
        r = glm::cross(std::abs(f.y) < 0.9f ? Axis::Up : Axis::Right, f);
    r = glm::normalize(r);
    // Recomputed from the other two, so the given up need not be perpendicular to forward.
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // and keeps the blend of unit inputs away from zero length.
    glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    glm::quat q(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                a.z + (end.z - a.z) * t);
    return glm::normalize(q);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. Angles under
    // about 0.16 degrees come out as exactly 0.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

glm::vec3 Normalize(const glm::vec3& v) {
    const float len = glm::length(v);
    return len < kEpsilon ? glm::vec3(0.0f) : v / len;
}

glm::vec2 Normalize(const glm::vec2& v) {
    const float len = glm::length(v);
    return len < kEpsilon ? glm::vec2(0.0f) : v / len;
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters when maxDelta is negative, as the division below would otherwise be 0
    // / 0.
    if (dist <= maxDelta || dist == 0.0f)
        return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // The range may run downwards: from 10 to 0, the value 2.5 gives 0.75.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f)
        return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRadToDeg;
}

int RoundToInt(float v) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace Engine::Math
