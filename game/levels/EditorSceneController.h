#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch {

/// Marks the level-editing scene's controller object; it holds no data.
class EditorSceneController : public Engine::Component {};

} // namespace Velora::Tidewatch
