#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// The loading scene's start-up component; modules attach their components to its scene object.
class Initialiser : public Engine::Component {};

} // namespace Velora
