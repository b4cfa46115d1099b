#pragma once

#include "game/levels/Item.h"

#include <glm/vec3.hpp>

namespace Velora {

/// One placed item of a level: its kind and its placement.
class ItemSave {
public:
    /// All zero, kind StartPoint.
    ItemSave() = default;
    ItemSave(Item type, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale)
        : type(type), position(position), rotation(rotation), scale(scale) {}

    Item Type() const { return type; }
    void SetType(Item value) { type = value; }
    /// World position.
    const glm::vec3& Position() const { return position; }
    void SetPosition(const glm::vec3& value) { position = value; }
    /// Euler angles in degrees, applied as the object's world rotation.
    const glm::vec3& Rotation() const { return rotation; }
    void SetRotation(const glm::vec3& value) { rotation = value; }
    /// Local scale.
    const glm::vec3& Scale() const { return scale; }
    void SetScale(const glm::vec3& value) { scale = value; }

    bool operator==(const ItemSave&) const = default;

private:
    Item type = Item::StartPoint;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{0.0f};
};

} // namespace Velora
