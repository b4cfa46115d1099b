/*
 * Walks the trail references and clears each line that still resolves, skipping the empty ones.
 */
#include "velora/particles/TrailParticleBehaviour.h"

namespace Velora {

void TrailParticleBehaviour::OnParticleDisabled() {
    for (const Engine::Ref<Engine::TrailRenderer>& trail : trails)
        if (Engine::TrailRenderer* line = trail.Get())
            line->Clear();
}

} // namespace Velora
