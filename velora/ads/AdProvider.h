#pragma once

#include <cstdint>

namespace Velora {

/// Who serves an ad type. LegacyVideoNetwork and MediationNetwork can be named in the settings but have no
/// handler in this build.
enum class AdProvider : int32_t {
    Disable = 0,
    Dummy = 1,
    AdMob = 2,
    LegacyVideoNetwork = 3,
    MediationNetwork = 4
};

/// The provider's name as logs print it ("Dummy", "AdMob" ...).
const char* ProviderName(AdProvider provider);

} // namespace Velora
