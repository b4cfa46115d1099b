/*
 * Maps each provider value to a string literal, so callers may keep the pointer and never free it.
 */
#include "velora/ads/AdProvider.h"

namespace Velora {

const char* ProviderName(AdProvider provider) {
    switch (provider) {
    case AdProvider::Disable:
        return "Disable";
    case AdProvider::Dummy:
        return "Dummy";
    case AdProvider::AdMob:
        return "AdMob";
    case AdProvider::LegacyVideoNetwork:
        return "LegacyVideoNetwork";
    case AdProvider::MediationNetwork:
        return "MediationNetwork";
    }
    // Reached only by a value outside the enum, such as a cast 7.
    return "Unknown";
}

} // namespace Velora
