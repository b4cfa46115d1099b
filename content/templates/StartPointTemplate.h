#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "StartPoint": the start marker, a pulsing ring with a generous touch area on the start-point layer.
Engine::Template StartPointTemplate();

} // namespace Velora::Tidewatch::Content
