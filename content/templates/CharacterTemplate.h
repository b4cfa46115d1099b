#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "Character": a swimmer in a bright cap with a ring buoy, its zone marker and its countdown ring.
Engine::Template CharacterTemplate();

} // namespace Velora::Tidewatch::Content
