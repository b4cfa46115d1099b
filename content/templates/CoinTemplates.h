#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "Coin": a gold coin that spins and bobs, picked up by the boat.
Engine::Template CoinTemplate();

} // namespace Velora::Tidewatch::Content
