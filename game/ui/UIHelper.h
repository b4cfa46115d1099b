#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Velora::Tidewatch {

/// Layout helpers of the game's pages.
class UIHelper {
public:
    /// The size of a panel that lists charactersCount swimmers; counts outside 0 to 5 take the largest.
    static glm::vec2 GetPanelSize(int32_t charactersCount);
};

} // namespace Velora::Tidewatch
