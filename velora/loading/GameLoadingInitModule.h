#pragma once

#include "engine/scene/Template.h"
#include "velora/init/InitModule.h"

namespace Velora {

/// Start-up module of the loading screen: builds it from its template and sets the loading's mode.
class GameLoadingInitModule final : public InitModule {
public:
    GameLoadingInitModule() : InitModule("Game Loading Settings") {}

    /// Builds the loading screen (when a template is set) and starts it; then, in manual control mode,
    /// makes the loading wait for the game scene's ready report.
    void CreateComponent(Initialiser& initialiser) override;

    /// The loading waits for GameLoading::MarkAsReadyToHide before it finishes.
    bool manualControlMode = false;
    /// The loading screen, a LoadingGraphics on its root or below.
    Engine::Template loadingCanvasObject;
};

} // namespace Velora
