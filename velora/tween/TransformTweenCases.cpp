/*
 * Makes cases that ease a scene object's scale, position or rotation. Plain properties go through
 * PropertyTweenCase with a getter and setter pair from the top of the file. The two scale effects
 * that change direction midway have case classes of their own, which compute the scale in Invoke
 * and write the exact end value in DefaultComplete. Every case is built first and then started by
 * StartWithSettings, which receives the duration, delay, clock choice and update phase. Start
 * values are fixed at construction, so what happens to the object during a delay does not change
 * where the motion begins.
 */
#include "velora/tween/TransformTweenCases.h"

#include "engine/scene/SceneObject.h"
#include "velora/tween/PropertyTweenCase.h"

#include <algorithm>

namespace Velora {

namespace {

using Engine::SceneObject;

glm::vec3 GetLocalScale(const SceneObject& o) {
    return o.GetTransform().LocalScale();
}
void SetLocalScale(SceneObject& o, const glm::vec3& v) {
    o.GetTransform().SetLocalScale(v);
}
glm::vec3 GetPosition(const SceneObject& o) {
    return o.GetTransform().Position();
}
void SetPosition(SceneObject& o, const glm::vec3& v) {
    o.GetTransform().SetPosition(v);
}
glm::vec3 GetLocalPosition(const SceneObject& o) {
    return o.GetTransform().LocalPosition();
}
void SetLocalPosition(SceneObject& o, const glm::vec3& v) {
    o.GetTransform().SetLocalPosition(v);
}
glm::vec3 GetEulerAngles(const SceneObject& o) {
    return o.GetTransform().EulerAngles();
}
void SetEulerAngles(SceneObject& o, const glm::vec3& v) {
    o.GetTransform().SetEulerAngles(v);
}
glm::quat GetLocalRotation(const SceneObject& o) {
    return o.GetTransform().LocalRotation();
}
void SetLocalRotation(SceneObject& o, const glm::quat& q) {
    o.GetTransform().SetLocalRotation(q);
}

/// Local scale in two legs, each with its own easing; the case's own easing is not used.
class PushScaleCase final : public TweenCaseFunction<SceneObject, glm::vec3> {
public:
    // The second scale is passed to the base as the result, so resultValue is the end of the
    // second leg and firstScale is only a waypoint. The start is the scale the target has now,
    // before any delay.
    PushScaleCase(SceneObject& target, const glm::vec3& firstScale, const glm::vec3& secondScale,
                  float firstScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing)
        : TweenCaseFunction(target, secondScale), firstScale(firstScale), firstScaleTime(firstScaleTime),
          firstScaleEasing(firstScaleEasing), secondScaleEasing(secondScaleEasing) {
        startValue = target.GetTransform().LocalScale();
    }

    void Invoke(float /*deltaTime*/) override {
        SceneObject* target = tweenObject.Get();
        if (target == nullptr)
            return;
        // State is the fraction of the whole duration, turned back into time here to find the leg.
        // With legs of 0.2 and 0.3 the duration is 0.5; a state of 0.7 gives 0.35, which is 0.15
        // into the second leg, so t is 0.5.
        const float elapsed = Duration() * State();
        glm::vec3 scale;
        // The exact boundary still belongs to the first leg, where t is 1.
        if (elapsed > firstScaleTime) {
            const float rest = Duration() - firstScaleTime;
            // The clamp holds t at 1 if the state runs past the end, and the zero test avoids a
            // division when the second leg has no length.
            const float t = rest != 0.0f ? std::clamp((elapsed - firstScaleTime) / rest, 0.0f, 1.0f) : 0.0f;
            scale = firstScale + (resultValue - firstScale) * Ease::Interpolate(t, secondScaleEasing);
        } else {
            // A first leg of zero length gives t = 0, so at elapsed 0 the start scale is written;
            // any later step takes the other branch.
            const float t = firstScaleTime != 0.0f ? std::clamp(elapsed / firstScaleTime, 0.0f, 1.0f) : 0.0f;
            scale = startValue + (firstScale - startValue) * Ease::Interpolate(t, firstScaleEasing);
        }
        target->GetTransform().SetLocalScale(scale);
    }

    // Writes the second scale directly, so the end does not depend on the easing reaching exactly
    // 1.
    void DefaultComplete() override {
        if (SceneObject* target = tweenObject.Get())
            target->GetTransform().SetLocalScale(resultValue);
    }

private:
    glm::vec3 firstScale;
    // Where the first leg ends, counted from the start of the motion and not from the start of the
    // delay.
    float firstScaleTime;
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
};

/// A uniform scale out and back on its own clock; ends on the minimum.
class PingPongScaleCase final : public TweenCaseFunction<SceneObject, float> {
public:
    // The minimum is both start and result. The target's current scale is never read, so an object
    // at another scale jumps to the minimum's neighbourhood on the first step.
    PingPongScaleCase(SceneObject& target, float minValue, float maxValue, float time,
                      Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing)
        : TweenCaseFunction(target, minValue), maxValue(maxValue), halfTime(time / 2.0f),
          positiveScaleEasing(positiveScaleEasing), negativeScaleEasing(negativeScaleEasing) {
        startValue = minValue;
    }

    void Invoke(float deltaTime) override {
        SceneObject* target = tweenObject.Get();
        if (target == nullptr)
            return;
        // The runner passes the same step here as to UpdateState, and does not call Invoke while a
        // delay is pending, so this clock also starts after the delay. Any extra call of Invoke
        // with a non-zero step would move it ahead of the case's state.
        totalTime += deltaTime;
        float value;
        // With a time of 1, a minimum of 1 and a maximum of 2, halfTime is 0.5. A clock of 0.25 is
        // halfway out and a clock of 0.75 is halfway back; with linear easing both give a scale of
        // 1.5.
        if (totalTime <= halfTime)
            value = startValue +
                    (maxValue - startValue) * Ease::Interpolate(totalTime / halfTime, positiveScaleEasing);
        else
            value = maxValue + (startValue - maxValue) *
                                   Ease::Interpolate((totalTime - halfTime) / halfTime, negativeScaleEasing);
        target->GetTransform().SetLocalScale(glm::vec3(value));
    }

    // The last step can carry the clock past the full time, so the minimum is written here
    // exactly.
    void DefaultComplete() override {
        if (SceneObject* target = tweenObject.Get())
            target->GetTransform().SetLocalScale(glm::vec3(resultValue));
    }

private:
    float maxValue;
    float halfTime;
    // Nothing resets the clock, so one case plays a single trip out and back.
    float totalTime = 0.0f;
    Ease::Type positiveScaleEasing;
    Ease::Type negativeScaleEasing;
};

} // namespace

std::shared_ptr<TweenCase> TransformTweenCases::DOScale(SceneObject& target, const glm::vec3& resultValue,
                                                        float time, float delay, bool unscaledTime,
                                                        UpdateMethod tweenType) {
    return PropertyTweenCase<SceneObject, glm::vec3>::Start(target, resultValue, time, delay, unscaledTime,
                                                            tweenType, GetLocalScale, SetLocalScale);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOScale(SceneObject& target, float resultValue, float time,
                                                        float delay, bool unscaledTime,
                                                        UpdateMethod tweenType) {
    // All three axes head for the same number, each from its own start, so an object scaled
    // unevenly becomes even only at the end.
    return DOScale(target, glm::vec3(resultValue), time, delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOMove(SceneObject& target, const glm::vec3& resultValue,
                                                       float time, float delay, bool unscaledTime,
                                                       UpdateMethod tweenType) {
    return PropertyTweenCase<SceneObject, glm::vec3>::Start(target, resultValue, time, delay, unscaledTime,
                                                            tweenType, GetPosition, SetPosition);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOLocalMove(SceneObject& target, const glm::vec3& resultValue,
                                                            float time, float delay, bool unscaledTime,
                                                            UpdateMethod tweenType) {
    return PropertyTweenCase<SceneObject, glm::vec3>::Start(target, resultValue, time, delay, unscaledTime,
                                                            tweenType, GetLocalPosition, SetLocalPosition);
}

std::shared_ptr<TweenCase> TransformTweenCases::DORotate(SceneObject& target, const glm::vec3& resultValue,
                                                         float time, float delay, bool unscaledTime,
                                                         UpdateMethod tweenType) {
    // The angles are eased as plain numbers: from 350 to 10 an angle falls by 340 instead of
    // rising by 20.
    return PropertyTweenCase<SceneObject, glm::vec3>::Start(target, resultValue, time, delay, unscaledTime,
                                                            tweenType, GetEulerAngles, SetEulerAngles);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOLocalRotate(SceneObject& target,
                                                              const glm::quat& resultValue, float time,
                                                              float delay, bool unscaledTime,
                                                              UpdateMethod tweenType) {
    return PropertyTweenCase<SceneObject, glm::quat>::Start(target, resultValue, time, delay, unscaledTime,
                                                            tweenType, GetLocalRotation, SetLocalRotation);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOPushScale(SceneObject& target, const glm::vec3& firstScale,
                                                            const glm::vec3& secondScale,
                                                            float firstScaleTime, float secondScaleTime,
                                                            Ease::Type firstScaleEasing,
                                                            Ease::Type secondScaleEasing, float delay,
                                                            bool unscaledTime, UpdateMethod tweenType) {
    // The first leg's time goes in twice, to the case as the switching point and into the total
    // duration. Invoke recovers the second leg's time as the difference, so the two must agree.
    return std::make_shared<PushScaleCase>(target, firstScale, secondScale, firstScaleTime, firstScaleEasing,
                                           secondScaleEasing)
        ->StartWithSettings(firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOPushScale(SceneObject& target, float firstScale,
                                                            float secondScale, float firstScaleTime,
                                                            float secondScaleTime,
                                                            Ease::Type firstScaleEasing,
                                                            Ease::Type secondScaleEasing, float delay,
                                                            bool unscaledTime, UpdateMethod tweenType) {
    return DOPushScale(target, glm::vec3(firstScale), glm::vec3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> TransformTweenCases::DOPingPongScale(SceneObject& target, float minValue,
                                                                float maxValue, float time,
                                                                Ease::Type positiveScaleEasing,
                                                                Ease::Type negativeScaleEasing, float delay,
                                                                bool unscaledTime) {
    // The case halves time to find its turning point and the base uses it as the duration; both
    // need the same number for the turn to fall in the middle.
    return std::make_shared<PingPongScaleCase>(target, minValue, maxValue, time, positiveScaleEasing,
                                               negativeScaleEasing)
        ->StartWithSettings(time, delay, unscaledTime, UpdateMethod::Update);
}

} // namespace Velora
