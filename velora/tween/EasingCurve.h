#pragma once

#include <vector>

namespace Velora {

/// A keyframed curve for named and curve easings: keys with tangents, cubic Hermite between them, the end
/// values held outside the keyed range.
class EasingCurve {
public:
    /// One key: where it sits and the slopes on either side of it.
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    /// A curve without keys.
    EasingCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit EasingCurve(std::vector<Key> keys);
    /// A straight line through two keys.
    static EasingCurve Line(float startTime, float startValue, float endTime, float endValue);

    /// The curve's value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The time of the last key; 0 for a curve without keys.
    float LastKeyTime() const;

private:
    std::vector<Key> keys;
};

} // namespace Velora
