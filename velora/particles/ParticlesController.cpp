/*
 * Keeps the registered effects, keyed by name hash, and the cases that are delayed or playing, in
 * run-wide state shared by the static methods. PlayParticle looks an effect up and
 * ActivateParticle makes its case, which joins the active list at once or waits in the delayed
 * list until its tween fires. WatchRoutine calls CheckParticles regularly to put finished cases
 * away, while PutAway and Clear end them early. A case leaves its list before its OnDisable runs,
 * because that call can re-enter the controller through guards and behaviours.
 */
#include "velora/particles/ParticlesController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "velora/particles/Particle.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticleInstanceGuard.h"
#include "velora/save/NameHash.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"

#include <algorithm>

namespace Velora {

namespace {
// At 60 frames per second a finished effect can wait about 83 ms before it is put away.
constexpr int CHECK_FRAMES = 5;

struct ParticlesRegistryState {
    std::map<int32_t, std::shared_ptr<Particle>> registerParticles;
    // Shared ownership keeps a case alive while it plays, so callers may ignore the one they are
    // given.
    std::vector<std::shared_ptr<ParticleCase>> activeParticles;
    // Must equal activeParticles.size(): whatever adds to or removes from that list adjusts it
    // too.
    int32_t activeParticlesCount = 0;
    std::vector<std::shared_ptr<ParticleCase>> delayedParticles;
};

ParticlesRegistryState& Registry() {
    return Engine::RunState<ParticlesRegistryState>();
}

bool Remove(std::vector<std::shared_ptr<ParticleCase>>& list, const ParticleCase* entry) {
    const auto found =
        std::find_if(list.begin(), list.end(), [entry](const auto& c) { return c.get() == entry; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void StartDelayed(const std::weak_ptr<ParticleCase>& pending) {
    std::shared_ptr<ParticleCase> started = pending.lock();
    // A case put away during the delay must not start, as its instance may already be serving
    // another play.
    if (!started || started->IsPutAway())
        return;
    ParticlesRegistryState& s = Registry();
    Remove(s.delayedParticles, started.get());
    // If the system has been destroyed meanwhile, the case still joins the active list and the
    // next check drops it.
    if (Engine::ParticleSystem* system = started->ParticleSystem())
        system->Play();
    s.activeParticles.push_back(started);
    s.activeParticlesCount++;
}
} // namespace

void ParticlesController::Initialise() {
    for (const std::shared_ptr<Particle>& particle : particles)
        if (particle)
            RegisterParticle(particle);
    // The first check comes on the fifth frame after this, and the routine has no end of its own.
    StartRoutine(WatchRoutine());
}

Engine::Routine ParticlesController::WatchRoutine() {
    for (;;) {
        for (int i = 0; i < CHECK_FRAMES; ++i)
            co_await Engine::NextFrame{};
        CheckParticles();
    }
}

int32_t ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
    const int32_t key = GetHash(particle->ParticleName());
    ParticlesRegistryState& s = Registry();
    // Keys are hashes, so a different name that hashes to the same value is refused as well.
    if (s.registerParticles.contains(key)) {
        Engine::Log::Error("[Particle Controller]: Particle with name " + particle->ParticleName() +
                           " already register!");
        return -1;
    }
    // Builds the pool now, so the first play does not have to.
    particle->Initialise();
    s.registerParticles.emplace(key, particle);
    return key;
}

int32_t ParticlesController::RegisterParticle(const std::string& particleName,
                                              const Engine::Template& particleTemplate) {
    return RegisterParticle(std::make_shared<Particle>(particleName, particleTemplate));
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    const ParticlesRegistryState& s = Registry();
    const auto found = s.registerParticles.find(GetHash(particleName));
    if (found == s.registerParticles.end()) {
        Engine::Log::Error("[Particles System]: Particle with type " + std::string(particleName) +
                           " is missing!");
        return nullptr;
    }
    return ActivateParticle(found->second, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(int32_t particleHash, float delay) {
    const ParticlesRegistryState& s = Registry();
    const auto found = s.registerParticles.find(particleHash);
    if (found == s.registerParticles.end()) {
        Engine::Log::Error("[Particles System]: Particle with hash " + std::to_string(particleHash) +
                           " is missing!");
        return nullptr;
    }
    return ActivateParticle(found->second, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(const std::shared_ptr<Particle>& particle,
                                                                float delay) {
    // Goes through the registry even though the particle is at hand: an unregistered one logs an
    // error and gives null, and what plays is the effect registered under that name.
    return PlayParticle(GetHash(particle->ParticleName()), delay);
}

std::shared_ptr<ParticleCase> ParticlesController::ActivateParticle(const std::shared_ptr<Particle>& particle,
                                                                    float delay) {
    // Zero and negative delays both start the effect at once.
    const bool delayed = delay > 0.0f;
    auto playing = std::make_shared<ParticleCase>(particle, delayed);
    // The pool gave no instance, or it had no particle system; nothing is listed. Past this point
    // the case has an instance.
    if (playing->IsPutAway())
        return nullptr;
    Engine::SceneObject& object = *playing->instance.Get();
    ParticleInstanceGuard* guard = object.GetComponent<ParticleInstanceGuard>();
    if (guard == nullptr)
        guard = &object.AddComponent<ParticleInstanceGuard>();
    // Set on each play, because the guard drops its watch whenever the instance is disabled and
    // instances are reused.
    guard->watched = playing;

    ParticlesRegistryState& s = Registry();
    if (delayed) {
        // The case owns the tween and the tween owns this callback, so a shared pointer here would
        // form a cycle that keeps the case alive.
        std::weak_ptr<ParticleCase> pending = playing;
        playing->delayedStart = Tween::DelayedCall(delay, [pending] { StartDelayed(pending); });
        s.delayedParticles.push_back(playing);
    } else {
        s.activeParticles.push_back(playing);
        s.activeParticlesCount++;
    }
    return playing;
}

int32_t ParticlesController::GetHash(std::string_view particleName) {
    return NameHash::Of(particleName);
}

void ParticlesController::Clear() {
    ParticlesRegistryState& s = Registry();
    // Taken out first: putting a case away must not walk a list that is being emptied.
    std::vector<std::shared_ptr<ParticleCase>> delayed = std::move(s.delayedParticles);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    s.delayedParticles.clear();
    for (const std::shared_ptr<ParticleCase>& pending : delayed) {
        // Killed before the instance goes back, so no start is left pending for it.
        if (pending->delayedStart)
            pending->delayedStart->Kill();
        pending->OnDisable();
    }
    // Tests the live list on each turn, since putting one case away can remove others, such as an
    // effect hanging under the instance being deactivated.
    while (!s.activeParticles.empty()) {
        std::shared_ptr<ParticleCase> last = std::move(s.activeParticles.back());
        s.activeParticles.pop_back();
        s.activeParticlesCount--;
        if (last)
            last->OnDisable();
    }
}

void ParticlesController::PutAway(const std::shared_ptr<ParticleCase>& particleCase) {
    if (!particleCase)
        return;
    ParticlesRegistryState& s = Registry();
    // The tween is killed just for a case still waiting; one that is playing has had its start
    // already.
    if (Remove(s.delayedParticles, particleCase.get()) && particleCase->delayedStart)
        particleCase->delayedStart->Kill();
    if (Remove(s.activeParticles, particleCase.get()))
        s.activeParticlesCount--;
    particleCase->OnDisable();
}

void ParticlesController::CheckParticles() {
    ParticlesRegistryState& s = Registry();
    // Runs from the back, so erasing entry i shifts only entries already visited.
    for (size_t i = s.activeParticles.size(); i-- > 0;) {
        // One OnDisable can remove several entries. With 5 cases, if putting away index 4 takes
        // two others along, 2 remain; indices 3 and 2 are skipped and the pass resumes at 1.
        if (i >= s.activeParticles.size())
            continue;
        // A copy, so the case outlives its removal from the list until OnDisable has returned.
        std::shared_ptr<ParticleCase> entry = s.activeParticles[i];
        Engine::ParticleSystem* system = entry ? entry->ParticleSystem() : nullptr;
        if (system == nullptr) {
            s.activeParticles.erase(s.activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
            s.activeParticlesCount--;
            // The instance is gone, but the case must still be marked as put away for whoever
            // holds it.
            if (entry)
                entry->OnDisable();
            continue;
        }
        // Stopping does not put the case away by itself: while particles are alive it stays
        // listed, and later passes look again.
        if (entry->IsForceDisabledRequired())
            system->Stop();
        if (system->IsAlive())
            continue;
        s.activeParticles.erase(s.activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
        s.activeParticlesCount--;
        entry->OnDisable();
    }
}

const std::map<int32_t, std::shared_ptr<Particle>>& ParticlesController::RegisterParticles() {
    return Registry().registerParticles;
}

const std::vector<std::shared_ptr<ParticleCase>>& ParticlesController::ActiveParticles() {
    return Registry().activeParticles;
}

int32_t ParticlesController::ActiveParticlesCount() {
    return Registry().activeParticlesCount;
}

const std::vector<std::shared_ptr<ParticleCase>>& ParticlesController::DelayedParticles() {
    return Registry().delayedParticles;
}

} // namespace Velora
