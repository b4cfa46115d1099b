/*
 * Turns a time into a value by keeping the keys sorted by time, finding the pair around the asked
 * time and blending their values and slopes.
 */
#include "velora/tween/EasingCurve.h"

#include <algorithm>

namespace Velora {

EasingCurve::EasingCurve(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EasingCurve EasingCurve::Line(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // From (0, 1) to (2, 5) the slope is 2; equal tangents at both ends reduce the cubic to a
    // straight line.
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return EasingCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float EasingCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The two returns above leave time between the first and last key, so next is never begin or
    // end and next - 1 exists.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so both are scaled by span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float EasingCurve::LastKeyTime() const {
    return keys.empty() ? 0.0f : keys.back().time;
}

} // namespace Velora
