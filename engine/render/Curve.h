#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

/// A keyframed float curve over time: cubic Hermite segments shaped by each key's tangents, or straight
/// lines between keys. Before the first key and after the last it holds the end values.
class Curve {
public:
    /// One key: a value at a time, with the slopes arriving at and leaving it. An infinite tangent holds
    /// the key's value flat until the next key (a step).
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    /// How the curve runs between keys.
    enum class Interpolation { Hermite, Linear };

    /// An empty curve; it evaluates to 0 everywhere.
    Curve() = default;
    /// A curve through the given keys (sorted by time; a key repeating an earlier key's time is dropped).
    explicit Curve(std::span<const Keyframe> keys, Interpolation mode = Interpolation::Hermite);
    Curve(std::initializer_list<Keyframe> keys, Interpolation mode = Interpolation::Hermite);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The straight line from (0, 0) to (1, 1).
    static Curve Linear01() { return Linear(0.0f, 0.0f, 1.0f, 1.0f); }
    /// The same value from timeStart to timeEnd.
    static Curve Constant(float timeStart, float timeEnd, float value);
    /// From (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// The curve's value at time t; the end values beyond the first and last keys.
    float Evaluate(float t) const;

    /// Inserts a key in time order; returns its index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& Keys() const { return keys; }
    size_t KeyCount() const { return keys.size(); }
    bool Empty() const { return keys.empty(); }
    /// Time of the last key (0 for an empty curve).
    float LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    Interpolation Mode() const { return mode; }
    void SetMode(Interpolation value) { mode = value; }

private:
    std::vector<Keyframe> keys;
    Interpolation mode = Interpolation::Hermite;
};

} // namespace Engine
