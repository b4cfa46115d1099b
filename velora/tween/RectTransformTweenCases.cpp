/*
 * Makes cases that ease a rectangle's anchored position, with the overload chosen by the type of
 * the target and of the result. Both rectangle overloads hand a getter and setter pair to
 * PropertyTweenCase, which reads the start when the case is made, before any delay has passed.
 */
#include "velora/tween/RectTransformTweenCases.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "velora/tween/PropertyTweenCase.h"

namespace Velora {

namespace {

using Engine::RectTransform;

glm::vec2 GetAnchoredPosition(const RectTransform& r) {
    return r.AnchoredPosition();
}
void SetAnchoredPosition(RectTransform& r, const glm::vec2& v) {
    r.SetAnchoredPosition(v);
}
glm::vec3 GetAnchoredPosition3D(const RectTransform& r) {
    return r.AnchoredPosition3D();
}
void SetAnchoredPosition3D(RectTransform& r, const glm::vec3& v) {
    r.SetAnchoredPosition3D(v);
}

} // namespace

std::shared_ptr<TweenCase>
RectTransformTweenCases::DOAnchoredPosition(RectTransform& target, const glm::vec2& resultValue, float time,
                                            float delay, bool unscaledTime, UpdateMethod tweenType) {
    return PropertyTweenCase<RectTransform, glm::vec2>::Start(
        target, resultValue, time, delay, unscaledTime, tweenType, GetAnchoredPosition, SetAnchoredPosition);
}

std::shared_ptr<TweenCase>
RectTransformTweenCases::DOAnchoredPosition(Engine::Graphic& target, const glm::vec2& resultValue, float time,
                                            float delay, bool unscaledTime, UpdateMethod tweenType) {
    // The rectangle is looked up once, here. From then on the case targets the rectangle and no
    // longer refers to the graphic.
    return DOAnchoredPosition(RectTransform::Of(target.GetSceneObject()), resultValue, time, delay,
                              unscaledTime, tweenType);
}

std::shared_ptr<TweenCase>
RectTransformTweenCases::DOAnchoredPosition(RectTransform& target, const glm::vec3& resultValue, float time,
                                            float delay, bool unscaledTime, UpdateMethod tweenType) {
    // The three-component pair reads and writes depth with the position, so this case also
    // overwrites depth changes made elsewhere while it runs.
    return PropertyTweenCase<RectTransform, glm::vec3>::Start(target, resultValue, time, delay, unscaledTime,
                                                              tweenType, GetAnchoredPosition3D,
                                                              SetAnchoredPosition3D);
}

} // namespace Velora
