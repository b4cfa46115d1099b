#pragma once

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "velora/particles/ParticleBehaviour.h"

#include <vector>

namespace Velora {

/// Clears the effect's trail lines when it is put away, so a reused instance starts without old trails.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    void OnParticleActivated() override {}
    void OnParticleDisabled() override;

    std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
};

} // namespace Velora
