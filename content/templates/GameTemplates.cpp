/*
 * Collects the game's templates into a registry that is built afresh on each call and returned by
 * value, so a caller should keep the result instead of asking again for each lookup.
 */
#include "content/templates/GameTemplates.h"

#include "content/templates/BoatTemplate.h"
#include "content/templates/CharacterTemplate.h"
#include "content/templates/CoinTemplates.h"
#include "content/templates/MovingObstacleTemplates.h"
#include "content/templates/PathTrailTemplate.h"
#include "content/templates/RockTemplate.h"
#include "content/templates/StartPointTemplate.h"

namespace Velora::Tidewatch::Content {

TemplateRegistry GameTemplates() {
    TemplateRegistry registry;
    registry.Add(StartPointTemplate());
    registry.Add(CharacterTemplate());
    registry.Add(CoinTemplate());
    registry.Add(MovingObstacleTemplate());
    registry.Add(RockTemplate());
    registry.Add(PathTrailTemplate());
    registry.Add(MovingObstaclePathRendererTemplate());
    // One boat template per entry, so a skin added to BOAT_SKINS is registered without a change
    // here.
    for (const BoatSkin& skin : BOAT_SKINS)
        registry.Add(BoatTemplate(skin));
    return registry;
}

} // namespace Velora::Tidewatch::Content
