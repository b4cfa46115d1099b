#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// The loading scene's start-up component; modules attach their components to its scene object.
class Initialiser : public Engine::Component {
protected:
    /// Losing focus is the moment the player's progress is written (when anything marked it).
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace Velora
