#pragma once

#include "velora/init/InitModule.h"
#include "velora/tween/EasingSettings.h"

#include <cstdint>
#include <optional>

namespace Velora {

/// Start-up module of the tween engine: adds the runner to the initialiser's object, sizes its tables and
/// loads the named easing curves.
class TweenInitModule final : public InitModule {
public:
    TweenInitModule() : InitModule("Tween") {}

    /// Adds the runner, sizes its tables, then loads the easing curves.
    void CreateComponent(Initialiser& initialiser) override;

    /// The named easing curves; none leaves only the straight-line default.
    std::optional<EasingSettings> easingSettings;
    /// Slot capacity of the per-frame table.
    int32_t tweensUpdateCount = 300;
    /// Slot capacity of the physics-step table.
    int32_t tweensFixedUpdateCount = 30;
    /// Slot capacity of the late table.
    int32_t tweensLateUpdateCount = 0;
    /// The runner's logging flag.
    bool verboseLogging = false;
};

} // namespace Velora
