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

    void CreateComponent(Initialiser& initialiser) override;

    std::optional<EasingSettings> easingSettings;
    int32_t tweensUpdateCount = 300;
    int32_t tweensFixedUpdateCount = 30;
    int32_t tweensLateUpdateCount = 0;
    bool verboseLogging = false;
};

} // namespace Velora
