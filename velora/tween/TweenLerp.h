#pragma once

#include <glm/gtc/quaternion.hpp>

namespace Velora {

/// start + (result - start) × t, unclamped; vectors and colours per component.
template <class TValue> TValue TweenLerp(const TValue& start, const TValue& result, float t) {
    return start + (result - start) * t;
}

/// Unclamped quaternion lerp along the shorter arc; the transform normalises what it is given.
inline glm::quat TweenLerp(const glm::quat& start, const glm::quat& result, float t) {
    const glm::quat end = glm::dot(start, result) < 0.0f ? -result : result;
    return glm::quat(start.w + (end.w - start.w) * t, start.x + (end.x - start.x) * t,
                     start.y + (end.y - start.y) * t, start.z + (end.z - start.z) * t);
}

} // namespace Velora
