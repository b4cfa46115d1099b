#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/LayoutRevision.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine {

class SceneObject;

/// Placement of a scene object in its parent's space, and the parent-child tree.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *owner; }

    Transform* Parent() const { return parent; }
    /// Re-parents (null: to the scene root). worldPositionStays keeps the world placement, otherwise the
    /// local placement is kept. Activation follows the new parent at once.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return children[index]; }
    const std::vector<Transform*>& Children() const { return children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// True when this is other or lies under it.
    bool IsChildOf(const Transform& other) const;
    Transform& Root();

    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) { Assign(localPosition, p); }
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& r) { Assign(localRotation, glm::normalize(r)); }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) { Assign(localScale, s); }
    glm::vec3 LocalEulerAngles() const { return Math::ToEuler(localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
    glm::vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Math::Euler(degrees)); }
    /// Product of the scales up the tree (exact for unrotated or uniformly scaled parents).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * Axis::Forward; }
    glm::vec3 Right() const { return Rotation() * Axis::Right; }
    glm::vec3 Up() const { return Rotation() * Axis::Up; }
    /// Turns +z toward the target point, keeping up as close to worldUp as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = Axis::Up);
    void LookAt(const Transform& target, const glm::vec3& worldUp = Axis::Up) {
        LookAt(target.Position(), worldUp);
    }
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(const glm::vec3& eulerDegrees) {
        SetLocalRotation(localRotation * Math::Euler(eulerDegrees));
    }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    /// Marks this object as one a layout walk reads: from now on its changes count as layout changes.
    void WatchForLayout() const { watchedForLayout = true; }
    /// The same for this object and every object above it.
    void WatchForLayoutUpward() const;
    /// Counts a change of this object (or of what hangs on it) as a layout change, when a walk reads it.
    void NoteLayoutChange() const {
        if (watchedForLayout)
            LayoutRevision::Advance();
    }

private:
    friend class SceneObject;
    friend class Runtime;
    void DetachFromParent();
    template <class T> void Assign(T& field, const T& value) {
        // Not-a-number is unequal to itself, so such a write always counts.
        const bool changed = field != value;
        field = value;
        if (changed)
            NoteLayoutChange();
    }

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    mutable bool watchedForLayout = false;
};

} // namespace Engine
