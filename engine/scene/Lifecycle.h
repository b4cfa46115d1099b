/*
 * Static pass-throughs by which scene code raises hooks on a component and queries its state;
 * SceneObject calls Created before Enable when it switches a component on, and tests IsLive before
 * calling Disable.
 */
#pragma once

namespace Engine {

class Component;
class Collider;

/// The engine's only door to the protected hooks of components.
class Lifecycle {
public:
    static void Created(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void Destroyed(Component& c);
    static void Update(Component& c);
    static void FixedUpdate(Component& c);
    static void LateUpdate(Component& c);
    static void TriggerEnter(Component& c, Collider& other);
    static void ApplicationFocus(Component& c, bool hasFocus);
    static bool IsLive(const Component& c);
    static bool IsDestroyQueued(const Component& c);
    static void MarkDestroyQueued(Component& c);
};

} // namespace Engine
