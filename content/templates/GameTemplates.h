#pragma once

#include "game/levels/TemplateRegistry.h"

namespace Velora::Tidewatch::Content {

/// Every template of the game, by name: the level items ("StartPoint", "Character", "Coin",
/// "MovingObstacle", "Rock"), the pooled pieces ("PathTrail", "MovingObstaclePathRenderer") and a boat of
/// every skin ("Boat_classic", ...).
TemplateRegistry GameTemplates();

} // namespace Velora::Tidewatch::Content
