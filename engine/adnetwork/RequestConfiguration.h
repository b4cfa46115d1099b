#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Settings the ad network applies to every request.
struct RequestConfiguration {
    /// Whether requests are to be treated as directed at children.
    enum class TagForChildDirectedTreatment { Unspecified, False, True };

    /// The child-directed treatment asked for.
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    /// Devices that receive test ads.
    std::vector<std::string> testDeviceIds;
};

} // namespace Engine
