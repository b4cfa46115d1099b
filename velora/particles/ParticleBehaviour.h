#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// A named effect's own reaction to being played and put away, on the effect's template.
class ParticleBehaviour : public Engine::Component {
public:
    /// The effect has just been taken from its pool.
    virtual void OnParticleActivated() = 0;
    /// The effect has just been put back into its pool.
    virtual void OnParticleDisabled() = 0;
};

} // namespace Velora
