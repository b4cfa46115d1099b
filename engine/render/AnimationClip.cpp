/*
 * Turns a normalised time into a pose. The time is made finite, wrapped or clamped, and scaled to
 * seconds for the curves. The sampler runs last and still gets the normalised time, so it can
 * override what the curves set.
 */
#include "engine/render/AnimationClip.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float MIN_DURATION = 0.001f;

// Replaces the keyed axes of v with the curves' values at time t; true if any axis was keyed.
bool ApplyCurves(const std::array<Curve, 3>& curves, float t, glm::vec3& v) {
    bool any = false;
    for (int axis = 0; axis < 3; ++axis) {
        if (curves[axis].Empty())
            continue;
        v[axis] = curves[axis].Evaluate(t);
        any = true;
    }
    return any;
}
} // namespace

// The finite check is needed because std::max with NaN as its first argument returns NaN.
AnimationClip::AnimationClip(std::string clipName, float seconds, bool looping, Sampler sample)
    : name(std::move(clipName)), duration(std::isfinite(seconds) ? std::max(seconds, MIN_DURATION) : 1.0f),
      loop(looping), sampler(std::move(sample)) {}

void AnimationClip::Sample(Transform& target, float normalisedTime) const {
    float n = std::isfinite(normalisedTime) ? normalisedTime : 0.0f;
    // For a looping clip 2.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 becomes 0, the start
    // pose.
    n = loop ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
    const float t = n * duration;

    glm::vec3 p = target.LocalPosition();
    if (ApplyCurves(position, t, p))
        target.SetLocalPosition(p);
    glm::vec3 euler(0.0f);
    if (ApplyCurves(rotation, t, euler))
        target.SetLocalRotation(Math::Euler(euler));
    glm::vec3 s = target.LocalScale();
    if (ApplyCurves(scale, t, s))
        target.SetLocalScale(s);
    if (sampler)
        sampler(target, n);
}

} // namespace Engine
