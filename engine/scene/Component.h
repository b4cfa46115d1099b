#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

class SceneObject;
class Transform;
class Collider;

/// Base of every behaviour attached to a scene object. The engine calls the hooks; they run only while
/// the component is enabled and its object is active in the scene. Overrides never call the base hook:
/// the base FixedUpdate, Update and LateUpdate tell the frame loop that the class has no such hook, and
/// the component is not visited for it again.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    /// Runs OnEnable or OnDisable at once when this changes whether the component is live.
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the scene.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    /// What an interface layout walk makes of a component, so that it finds the parts it reads without a
    /// cast per component and frame; a class declares its role once, in its constructor.
    enum class LayoutRole : uint8_t { None, Rect, Graphic, Canvas, Group, Raycaster };
    LayoutRole GetLayoutRole() const { return layoutRole; }

    /// Starts a routine hosted by this component; its first step runs before this returns. The routine
    /// stops when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    Component() = default;
    explicit Component(LayoutRole role) : layoutRole(role) {}

    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { lackedHooks |= 1u << UPDATE_HOOK; }
    virtual void FixedUpdate() { lackedHooks |= 1u << FIXED_UPDATE_HOOK; }
    virtual void LateUpdate() { lackedHooks |= 1u << LATE_UPDATE_HOOK; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Runtime;

    // The per-frame hooks, each with a list of the components that may have it.
    enum FrameHook : uint8_t { FIXED_UPDATE_HOOK, UPDATE_HOOK, LATE_UPDATE_HOOK, FRAME_HOOKS };
    static constexpr uint32_t NOT_LISTED = UINT32_MAX;

    SceneObject* owner = nullptr;
    size_t registryIndex = 0;
    std::array<uint32_t, FRAME_HOOKS> hookSlots{NOT_LISTED, NOT_LISTED, NOT_LISTED};
    uint8_t lackedHooks = 0;
    LayoutRole layoutRole = LayoutRole::None;
    bool startQueued = false;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyQueued = false;
};

} // namespace Engine

#include "engine/scene/SceneObject.h"

template <class T> T* Engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
