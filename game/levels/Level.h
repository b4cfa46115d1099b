#pragma once

#include "game/levels/CharacterSave.h"
#include "game/levels/ItemSave.h"
#include "game/levels/MovingObstacleSave.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Velora::Tidewatch {

/// One stored level: the boat's start, the swimmers, the obstacles and the other items, and the
/// level's full waiting duration.
class Level {
public:
    /// An empty level starting at the origin with the default waiting duration.
    Level() = default;
    /// The authoring form; the camera placement is accepted and not stored.
    Level(std::vector<ItemSave> itemsList, const glm::vec3& startPoint,
          std::vector<CharacterSave> charactersList, std::vector<MovingObstacleSave> movingObstaclesList,
          const glm::vec3& cameraPosition, const glm::quat& cameraRotation, float waitingTimeLength);

    /// Where the start marker and the boat are placed.
    const glm::vec3& StartPoint() const { return startPoint; }
    /// The swimmers, in spawn order.
    const std::vector<CharacterSave>& CharactersList() const { return charactersList; }
    /// The obstacles, in spawn order.
    const std::vector<MovingObstacleSave>& MovingObstaclesList() const { return movingObstaclesList; }
    /// Coins and rocks, in spawn order.
    const std::vector<ItemSave>& ItemsList() const { return itemsList; }
    /// Seconds a swimmer with the full share waits.
    float MaxWaitingDuration() const { return maxWaitingDuration; }

    bool operator==(const Level&) const = default;

private:
    glm::vec3 startPoint{0.0f};
    std::vector<CharacterSave> charactersList;
    std::vector<MovingObstacleSave> movingObstaclesList;
    std::vector<ItemSave> itemsList;
    float maxWaitingDuration = 5.0f;
};

} // namespace Velora::Tidewatch
