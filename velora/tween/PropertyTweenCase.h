#pragma once

#include "velora/tween/TweenCaseFunction.h"
#include "velora/tween/TweenLerp.h"

#include <memory>

namespace Velora {

/// The common case of the creator families: one property of one target, read through a getter when the
/// case is made and written through a setter on every step, eased from where it was to the result.
/// A new creator is a getter, a setter and a call of Start.
template <class TBaseObject, class TValue>
class PropertyTweenCase final : public TweenCaseFunction<TBaseObject, TValue> {
public:
    /// Reads the property from the target.
    using Getter = TValue (*)(const TBaseObject&);
    /// Writes the property to the target.
    using Setter = void (*)(TBaseObject&, const TValue&);

    /// A case starting from the target's current value of the property.
    PropertyTweenCase(TBaseObject& target, TValue result, Getter getter, Setter setter)
        : TweenCaseFunction<TBaseObject, TValue>(target, std::move(result)), setter(setter) {
        this->startValue = getter(target);
    }

    /// Builds a case on the target, applies the creator settings and starts it.
    static std::shared_ptr<TweenCase> Start(TBaseObject& target, TValue result, float time, float delay,
                                            bool unscaledTime, UpdateMethod tweenType, Getter getter,
                                            Setter setter) {
        return std::make_shared<PropertyTweenCase>(target, std::move(result), getter, setter)
            ->StartWithSettings(time, delay, unscaledTime, tweenType);
    }

    /// Writes the eased value between start and result.
    void Invoke(float /*deltaTime*/) override {
        if (TBaseObject* target = this->tweenObject.Get())
            setter(*target, TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->State())));
    }

    /// Writes the result itself.
    void DefaultComplete() override {
        if (TBaseObject* target = this->tweenObject.Get())
            setter(*target, this->resultValue);
    }

private:
    Setter setter;
};

} // namespace Velora
