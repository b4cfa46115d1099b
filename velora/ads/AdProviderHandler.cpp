#include "velora/ads/AdProviderHandler.h"

#include "engine/runtime/Log.h"
#include "velora/ads/AdsManager.h"

#include <string>

namespace Velora {

bool AdProviderHandler::BeginInitialise(std::shared_ptr<const AdsSettings> settings) {
    // Consent and the consent task's completion both ask; the network must be started only once.
    if (isInitialised || isInitialising)
        return false;
    isInitialising = true;
    Initialise(std::move(settings));
    return true;
}

void AdProviderHandler::OnProviderInitialised() {
    if (isInitialised)
        return;
    isInitialising = false;
    isInitialised = true;
    AdsManager::OnProviderInitialised(providerType);
    if (SystemLogs())
        Engine::Log::Info(std::string("[AdsManager]: ") + ProviderName(providerType) + " is initialized!");
}

} // namespace Velora
