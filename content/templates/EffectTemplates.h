#pragma once

#include "engine/render/Gradient.h"
#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The named world effects the game plays through the effect registry, each a one-shot particle system
/// (with children) that the registry puts away once it has finished. Counts stay small, so the effects
/// draw a few dozen small quads at most.
namespace EffectTemplates {
/// A splash of droplets, a puff of foam and a heart rising where a swimmer was picked up.
Engine::Template SwimmerSaved();
/// Golden twinkles and a flash where a coin was picked.
Engine::Template CoinPicked();
/// A tall splash, planks tumbling away and bubbles rising where the boat sinks.
Engine::Template BoatSinking();
/// The ring that spreads from the start marker when a stroke can begin, and its colours.
Engine::Template StartRing();
Engine::Gradient StartRingGradient();
} // namespace EffectTemplates

} // namespace Velora::Tidewatch::Content
