#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Template.h"

#include <string>

namespace Velora::Tidewatch::Content {

/// The authored look and speed of one boat skin.
struct BoatSkin {
    /// The template's name.
    std::string name;
    Engine::Color hullColor;
    Engine::Color trimColor;
    /// World units per second; the boat advances 0.3 of it per second.
    float movementSpeed = 10.0f;
};

/// The classic white-and-orange boat, the skin a new player starts with.
BoatSkin ClassicBoatSkin();
/// A boat of the skin: the reference node with its behaviour, and a graphics root carrying the model,
/// the rigid body, the trigger volume and the wake.
Engine::Template BoatTemplate(const BoatSkin& skin);

} // namespace Velora::Tidewatch::Content
