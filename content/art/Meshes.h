#pragma once

#include "content/art/BoatSkin.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace Velora::Tidewatch::Content {

// The game's low-poly meshes, built in code. Units are metres, +y up, +z forward (a boat's bow), the
// water at y = 0. Each mesh is built once per set of arguments and then shared: treat it as read-only.

/// The player's boat in a skin's colours: about 1.4 long and 0.7 wide, hull, deck and cabin, its keel
/// just under the water.
std::shared_ptr<Engine::Mesh> PlayerBoatMesh(const BoatSkin& skin = CLASSIC_BOAT_SKIN);
/// A swimmer's head in a bright cap inside a red-and-white ring buoy, about 0.7 across, afloat.
std::shared_ptr<Engine::Mesh> SwimmerMesh(const Engine::Color& capColour);
/// A gold coin 0.9 across standing on its edge in the x-y plane, so it spins about y (its template leans
/// it back to catch the light); it hovers just above the water.
std::shared_ptr<Engine::Mesh> CoinMesh();
/// A lumpy grey-brown rock with a foam collar at the waterline. The radius (authored 0.3 to 0.8) is
/// the rock's reach at the waterline; the seed picks its shape.
std::shared_ptr<Engine::Mesh> RockMesh(float radius, uint32_t seed);
/// A dark red obstacle boat about 1.8 long with black-and-yellow warning stripes.
std::shared_ptr<Engine::Mesh> ObstacleBoatMesh();
/// A flat ring 2 across with an arrow just outside it pointing +z, lying on the water; white, for a material
/// tint.
std::shared_ptr<Engine::Mesh> StartMarkerMesh();
/// A thin flat ring 1 across on the water for the expanding ring effect; white, for a material tint.
std::shared_ptr<Engine::Mesh> RingEffectMesh();

} // namespace Velora::Tidewatch::Content
