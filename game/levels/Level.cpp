/*
 * Builds a level from lists taken by value and moved into place, so a caller that passes moved
 * vectors, as LevelFile::Parse does, copies no entries.
 */
#include "game/levels/Level.h"

namespace Velora::Tidewatch {

Level::Level(std::vector<ItemSave> itemsList, const glm::vec3& startPoint,
             std::vector<CharacterSave> charactersList, std::vector<MovingObstacleSave> movingObstaclesList,
             const glm::vec3& /*cameraPosition*/, const glm::quat& /*cameraRotation*/,
             float waitingTimeLength)
    : startPoint(startPoint), charactersList(std::move(charactersList)),
      movingObstaclesList(std::move(movingObstaclesList)), itemsList(std::move(itemsList)),
      maxWaitingDuration(waitingTimeLength) {}

} // namespace Velora::Tidewatch
