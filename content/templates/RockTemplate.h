#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "Rock": a grey-brown rock with a foam collar that sinks the boat.
Engine::Template RockTemplate();

} // namespace Velora::Tidewatch::Content
