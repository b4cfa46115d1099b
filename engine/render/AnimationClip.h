#pragma once

#include "engine/render/Curve.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {

class Transform;

/// One animation an Animator state plays: a length, whether it repeats, and how it poses the animated
/// object at a point of its cycle — keyframed local position, rotation (Euler degrees) and scale curves
/// over seconds, and/or a sampling function given the normalised time (0 at the start, 1 at the end).
class AnimationClip {
public:
    /// Poses a transform at a normalised time of the clip.
    using Sampler = std::function<void(Transform&, float normalisedTime)>;

    AnimationClip() = default;
    AnimationClip(std::string name, float duration, bool loop, Sampler sampler = {});

    const std::string& Name() const { return name; }
    /// Length in seconds (at least a millisecond, so normalised time is always defined).
    float Duration() const { return duration; }
    bool Loop() const { return loop; }

    /// Curves per axis (x, y, z); an axis whose curve has no keys is left as it is.
    void SetPositionCurves(std::array<Curve, 3> curves) { position = std::move(curves); }
    /// Euler angles in degrees; when any axis has keys the whole rotation is set (unkeyed axes at 0).
    void SetRotationCurves(std::array<Curve, 3> curves) { rotation = std::move(curves); }
    void SetScaleCurves(std::array<Curve, 3> curves) { scale = std::move(curves); }
    void SetSampler(Sampler value) { sampler = std::move(value); }

    /// Poses the transform at a normalised time: curves first (at normalisedTime × Duration() seconds),
    /// then the sampler. Looping clips wrap the time into [0, 1); others clamp it there.
    void Sample(Transform& target, float normalisedTime) const;

private:
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::array<Curve, 3> position;
    std::array<Curve, 3> rotation;
    std::array<Curve, 3> scale;
    Sampler sampler;
};

} // namespace Engine
