#pragma once

#include "engine/render/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/TweenCallbacks.h"
#include "velora/tween/TweenCase.h"

#include <memory>

namespace Velora {

/// Squashes and stretches a target along three authored curves over 0 to 1, one per axis of its local
/// scale. Embedded in the component that owns it; holds at most one running bounce.
class SimpleBounce {
public:
    /// The case that drives a bounce: progress 0 to 1 handed to its owner's curves.
    class TweenCaseSimpleBounce final : public TweenCase {
    public:
        /// A case of the given owner, going from startValue to resultValue.
        TweenCaseSimpleBounce(SimpleBounce& owner, float startValue, float resultValue);

        /// Valid while the owner is there and the target's scene object exists.
        bool Validate() override;
        /// Hands the eased progress to the owner.
        void Invoke(float deltaTime) override;
        /// Hands the end of the curves to the owner.
        void DefaultComplete() override;

    private:
        friend class SimpleBounce;
        float startValue;
        float resultValue;
        SimpleBounce* simpleBounce;
    };

    SimpleBounce() = default;
    // The running case points back at its owner, so the owner stays where it was made.
    SimpleBounce(const SimpleBounce&) = delete;
    SimpleBounce& operator=(const SimpleBounce&) = delete;
    /// Stops the running bounce, which can no longer reach its owner.
    ~SimpleBounce();

    /// Seconds of one bounce.
    float bounceDuration = 0.3f;
    /// Local scale x over the bounce's progress.
    Engine::Curve bounceScaleX = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    /// Local scale y over the bounce's progress.
    Engine::Curve bounceScaleY = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    /// Local scale z over the bounce's progress.
    Engine::Curve bounceScaleZ = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

    /// Sets the bounced object.
    void Initialise(Engine::SceneObject& target);
    /// Restarts the bounce from its beginning; onComplete is called when it has run through.
    void Bounce(SimpleCallback onComplete = {});
    /// Sets the target's local scale to the curves' values at t.
    void BounceTween(float t);
    /// Stops the running bounce, if any, and forgets it.
    void Clear();

    /// The running bounce, if one was started.
    const std::shared_ptr<TweenCaseSimpleBounce>& BounceCase() const { return bounceCase; }

private:
    std::shared_ptr<TweenCaseSimpleBounce> bounceCase;
    Engine::Ref<Engine::SceneObject> transform;
};

} // namespace Velora
