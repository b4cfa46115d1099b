/*
 * Interpolates between the two keys around the asked time. Every key enters through AddKey, which
 * keeps the list sorted and refuses a second key at the same time. Evaluate relies on both for its
 * binary search and for a span that is not zero.
 */
#include "engine/render/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve::Curve(std::span<const Keyframe> source, Interpolation interpolation) : mode(interpolation) {
    keys.reserve(source.size());
    for (const Keyframe& k : source)
        AddKey(k);
}

Curve::Curve(std::initializer_list<Keyframe> source, Interpolation interpolation)
    : Curve(std::span<const Keyframe>(source.begin(), source.size()), interpolation) {}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With this slope on the inner tangents the Hermite segment is a straight line: 2 from (0, 1)
    // to (2, 5). With equal times the second key is dropped, which leaves a constant.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return Curve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    return Curve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return Curve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

int Curve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time)
        return -1;
    at = keys.insert(at, key);
    return static_cast<int>(at - keys.begin());
}

float Curve::Evaluate(float t) const {
    if (keys.empty())
        return 0.0f;
    // NaN compares false everywhere; answer the first value rather than propagate it.
    if (!(t > keys.front().time))
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;

    // Here t lies after the first key and before the last, so there is a key on both sides.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    if (mode == Interpolation::Linear)
        return a.value + (b.value - a.value) * s;
    // One infinite tangent on either side is enough for a step. Linear mode has returned by now
    // and ignores tangents.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;

    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes over time while s runs from 0 to 1, hence the factor span. From 0 to 1
    // with flat tangents, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Engine
