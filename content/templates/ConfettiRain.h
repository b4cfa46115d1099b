#pragma once

#include "engine/scene/SceneObject.h"

namespace Velora::Tidewatch::Content {

/// The complete page's celebration: confetti raining from above the top edge of a full-screen parent
/// while it is active, through interface particle systems of three colour pairs. The parent is switched
/// on by each show of the page, which starts the rain again.
void BuildConfettiRain(Engine::SceneObject& parent);

} // namespace Velora::Tidewatch::Content
