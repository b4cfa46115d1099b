#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Velora {

/// What to do with an instance when a pool hands it out. Each placement value is applied only when its
/// flag is set; the setters set the value and raise the flag.
class PooledObjectSettings {
public:
    /// Clears every apply flag.
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    /// World position.
    PooledObjectSettings& SetPosition(const glm::vec3& value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    /// Position relative to the parent.
    PooledObjectSettings& SetLocalPosition(const glm::vec3& value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    /// World rotation as Euler angles in degrees.
    PooledObjectSettings& SetEulerRotation(const glm::vec3& value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    /// Rotation relative to the parent as Euler angles in degrees.
    PooledObjectSettings& SetLocalEulerRotation(const glm::vec3& value) {
        localEulerRotation = value;
        applyLocalEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetRotation(const glm::quat& value) {
        rotation = value;
        applyRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalRotation(const glm::quat& value) {
        localRotation = value;
        applyLocalRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(const glm::vec3& value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    /// Uniform scale.
    PooledObjectSettings& SetLocalScale(float value) { return SetLocalScale(glm::vec3(value)); }
    /// The node to re-parent the instance under (its world placement is kept); none means the top level.
    PooledObjectSettings& SetParrent(Engine::Ref<Engine::SceneObject> value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }

    bool Activate() const { return activate; }
    /// Whether an instance counts as busy while active in the scene rather than while its own flag is set.
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    const glm::vec3& Position() const { return position; }
    bool ApplyPosition() const { return applyPosition; }
    const glm::vec3& LocalPosition() const { return localPosition; }
    bool ApplyLocalPosition() const { return applyLocalPosition; }
    const glm::vec3& EulerRotation() const { return eulerRotation; }
    bool ApplyEulerRotation() const { return applyEulerRotation; }
    const glm::vec3& LocalEulerRotation() const { return localEulerRotation; }
    bool ApplyLocalEulerRotation() const { return applyLocalEulerRotation; }
    const glm::quat& Rotation() const { return rotation; }
    bool ApplyRotation() const { return applyRotation; }
    const glm::quat& LocalRotation() const { return localRotation; }
    bool ApplyLocalRotation() const { return applyLocalRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    bool ApplyLocalScale() const { return applyLocalScale; }
    Engine::SceneObject* Parrent() const { return parrent.Get(); }
    bool ApplyParrent() const { return applyParrent; }

private:
    bool activate;
    bool useActiveOnHierarchy;
    glm::vec3 position{0.0f};
    bool applyPosition = false;
    glm::vec3 localPosition{0.0f};
    bool applyLocalPosition = false;
    glm::vec3 eulerRotation{0.0f};
    bool applyEulerRotation = false;
    glm::vec3 localEulerRotation{0.0f};
    bool applyLocalEulerRotation = false;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool applyRotation = false;
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool applyLocalRotation = false;
    glm::vec3 localScale{1.0f};
    bool applyLocalScale = false;
    Engine::Ref<Engine::SceneObject> parrent;
    bool applyParrent = false;
};

} // namespace Velora
