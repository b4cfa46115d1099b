/*
 * Starts the ads manager from the game's start-up modules.
 */
#include "velora/ads/AdsManagerInitModule.h"

#include "velora/ads/AdsManager.h"
#include "velora/init/Initialiser.h"

namespace Velora {

void AdsManagerInitModule::CreateComponent(Initialiser& initialiser) {
    // Must precede Initialise, which reads HostObject() and on null creates a separate
    // "AdsManager" object.
    hostObject = Engine::Ref<Engine::SceneObject>(&initialiser.GetSceneObject());
    AdsManager::Initialise(this, LoadAdOnStart);
}

} // namespace Velora
