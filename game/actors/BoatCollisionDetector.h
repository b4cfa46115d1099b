#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Velora::Tidewatch {

class BoatBehaviour;

/// The boat's trigger volume: passes on what the boat touches — swimmers are saved, coins and obstacles
/// are told, and obstacles sink the boat.
class BoatCollisionDetector : public Engine::Component {
public:
    /// The boat this volume belongs to.
    Engine::Ref<BoatBehaviour> boat;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Velora::Tidewatch
