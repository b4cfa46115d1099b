#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

/// A non-owning, generational handle to a scene object, a component or an interface a component
/// implements. It resolves to null once its target has been destroyed; it is the only way one object
/// keeps another beyond a single call.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const {
        return slotPlusOne != 0 && Object::IsAlive(slotPlusOne - 1, generation) ? pointer : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle was set and its target has since been destroyed.
    bool IsDestroyed() const { return slotPlusOne != 0 && Get() == nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* target) {
        if (target == nullptr)
            return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>)
            object = static_cast<const Object*>(target);
        else
            object = dynamic_cast<const Object*>(target);
        if (object == nullptr)
            return;
        pointer = target;
        slotPlusOne = object->SlotIndex() + 1;
        generation = object->SlotGeneration();
    }

    T* pointer = nullptr;
    uint32_t slotPlusOne = 0;
    uint32_t generation = 0;
};

} // namespace Engine
