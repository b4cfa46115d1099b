#pragma once

#include "content/art/BoatSkin.h"
#include "engine/scene/Template.h"

#include <string>

namespace Velora::Tidewatch::Content {

/// The player's boat's speed in world units per second; it advances 0.3 of it per second.
inline constexpr float BOAT_MOVEMENT_SPEED = 10.0f;
/// Seconds a wrecked boat takes to go under.
inline constexpr float BOAT_SINKING_SECONDS = 1.5f;

/// The template name of a boat skin: "Boat" and the skin's id ("Boat_classic").
std::string BoatTemplateName(const BoatSkin& skin);
/// A boat of the skin: the reference node with its behaviour, and a graphics root carrying the model,
/// the rigid body, the trigger volume and the wake.
Engine::Template BoatTemplate(const BoatSkin& skin, float movementSpeed = BOAT_MOVEMENT_SPEED);

} // namespace Velora::Tidewatch::Content
