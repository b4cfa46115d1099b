/*
 * Work queued for the main thread runs here, inside the engine's frame update.
 */
#include "velora/ads/AdEventExecutor.h"

namespace Velora {

void AdsManager::AdEventExecutor::Update() {
    AdsManager::ProcessMainThreadEvents();
}

} // namespace Velora
