/*
 * Puts a case away when its instance is disabled during play; in a normal put-away the case is
 * already marked, so nothing happens.
 */
#include "velora/particles/ParticleInstanceGuard.h"

#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticlesController.h"

namespace Velora {

void ParticleInstanceGuard::OnDisable() {
    std::shared_ptr<ParticleCase> playing = watched.lock();
    watched.reset();
    if (playing && !playing->IsPutAway())
        ParticlesController::PutAway(playing);
}

} // namespace Velora
