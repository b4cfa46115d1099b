#pragma once

#include <string_view>

namespace Velora {

/// The short message window of the system canvas.
class FloatingMessage {
public:
    /// Shows a short message; timeMultiplier stretches how long it stays. Without a window in use the
    /// message is logged.
    static void ShowMessage(std::string_view message, float timeMultiplier);
};

} // namespace Velora
