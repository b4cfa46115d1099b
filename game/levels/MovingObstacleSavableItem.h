#pragma once

#include "engine/scene/Component.h"
#include "game/levels/MovingObstacleSave.h"

namespace Velora {

/// Editor marker for an obstacle: the route written for it when a level is written from the scene.
class MovingObstacleSavableItem : public Engine::Component {
public:
    MovingObstacleSavableItem() = default;
    explicit MovingObstacleSavableItem(const Tidewatch::MovingObstacleSave& save) : save(save) {}

    const Tidewatch::MovingObstacleSave& Save() const { return save; }
    void SetSave(const Tidewatch::MovingObstacleSave& value) { save = value; }

private:
    Tidewatch::MovingObstacleSave save;
};

} // namespace Velora
