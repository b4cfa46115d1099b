#pragma once

#include "engine/scene/Template.h"
#include "velora/init/InitModule.h"

namespace Velora {

/// Start-up module of the message window: builds its canvas under the initialiser's object.
class FloatingMessageInitModule final : public InitModule {
public:
    FloatingMessageInitModule() : InitModule("Floating Message") {}

    /// Builds the canvas as a child of the initialiser's object, placed on it, and makes its window the
    /// one in use.
    void CreateComponent(Initialiser& initialiser) override;

    /// The message window's canvas, a FloatingMessage on its root or below.
    Engine::Template canvas;
};

} // namespace Velora
