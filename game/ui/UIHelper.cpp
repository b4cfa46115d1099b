/*
 * Picks a panel size from a fixed table by count, with the last entry as the fallback.
 */
#include "game/ui/UIHelper.h"

#include <array>

namespace Velora::Tidewatch {

namespace {
const std::array<glm::vec2, 6> PANEL_SIZES = {glm::vec2(200.0f, 115.0f), glm::vec2(215.0f, 115.0f),
                                              glm::vec2(240.0f, 115.0f), glm::vec2(268.0f, 115.0f),
                                              glm::vec2(285.0f, 115.0f), glm::vec2(300.0f, 115.0f)};
} // namespace

glm::vec2 UIHelper::GetPanelSize(int32_t charactersCount) {
    // Count 2 gives 240 by 115; -1 and 6 both give 300 by 115, the same as 5.
    if (charactersCount < 0 || static_cast<size_t>(charactersCount) >= PANEL_SIZES.size())
        return PANEL_SIZES.back();
    return PANEL_SIZES[static_cast<size_t>(charactersCount)];
}

} // namespace Velora::Tidewatch
