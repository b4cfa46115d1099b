#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The floating message window: a rounded panel with readable text; a FloatingMessage on its root's canvas.
Engine::Template MessageWindowTemplate();

} // namespace Velora::Tidewatch::Content
