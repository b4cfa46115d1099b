#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/TweenCase.h"

#include <type_traits>

namespace Velora {

/// A case on one target object and one value type. The target is held through a Ref and its scene object
/// is recorded as the parent, so the case turns invalid as soon as either is destroyed. Concrete cases
/// read startValue from the target in their own constructor.
template <class TBaseObject, class TValue> class TweenCaseFunction : public TweenCase {
public:
    /// False once the target or its scene object is gone.
    bool Validate() override {
        // A scene object is its own parent: one lookup answers both.
        if constexpr (std::is_base_of_v<Engine::SceneObject, TBaseObject>)
            return tweenObject.Get() != nullptr;
        else
            return tweenObject.Get() != nullptr && !IsParentObjectDestroyed();
    }

protected:
    TweenCaseFunction(TBaseObject& target, TValue result)
        : tweenObject(target), startValue(), resultValue(std::move(result)) {
        if constexpr (std::is_base_of_v<Engine::SceneObject, TBaseObject>)
            SetParentObject(target);
        else if constexpr (std::is_base_of_v<Engine::Component, TBaseObject>)
            SetParentObject(target.GetSceneObject());
    }

    /// The animated target.
    Engine::Ref<TBaseObject> tweenObject;
    /// What the target showed when the case was made.
    TValue startValue;
    /// What the target shows when the case completes.
    TValue resultValue;
};

} // namespace Velora
