#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "Coin": a gold coin that spins and bobs, picked up by the boat.
Engine::Template CoinTemplate();
/// "CoinPickUpParticle": the sparkle burst of a picked coin; it hides itself when it is over.
Engine::Template CoinPickUpParticleTemplate();

} // namespace Velora::Tidewatch::Content
