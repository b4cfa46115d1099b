#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Velora {

class ParticleCase;

/// Rides on every named-effect instance: when the instance stops being live while its case still plays
/// (the target it follows went inactive or is being destroyed, or someone deactivated it), the case is put
/// away at once, so the instance goes back to its pool instead of dying with the target or staying busy.
class ParticleInstanceGuard : public Engine::Component {
public:
    std::weak_ptr<ParticleCase> watched;

protected:
    void OnDisable() override;
};

} // namespace Velora
