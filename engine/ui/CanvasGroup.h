#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Settings shared by an element and everything below it: an alpha that multiplies through nested
/// groups, whether its buttons can be used, and whether it catches touches at all. A disabled group has
/// no effect.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(LayoutRole::Group) {}

    float Alpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, touches pass through the group's elements to whatever lies below.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    /// Product of the alphas of the enabled groups on the object and its parents.
    static float InheritedAlpha(const SceneObject& object);
    /// False when an enabled group on the object or a parent is not interactable.
    static bool InheritedInteractable(const SceneObject& object);
    /// False when an enabled group on the object or a parent lets touches through.
    static bool InheritedBlocksRaycasts(const SceneObject& object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Engine
