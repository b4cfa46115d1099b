#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// Moves the tutorial hand over and over along a stroke drawn from the boat's start marker up the
/// sea, to show a first-time player what to do. It follows the marker on screen, wherever it lies.
class TutorialHandStroke : public Engine::Component {
public:
    /// Seconds of one stroke, the rest before it and the lift after it included.
    static constexpr float PERIOD = 2.0f;
    /// Length of the stroke on the sea, in world units: the first level's three-star stroke, which ends half
    /// a unit past its far swimmer.
    static constexpr float STROKE_LENGTH = 10.5f;

    /// How far along its stroke the hand is at a time into the loop: 0 resting on the marker, 1 at the
    /// stroke's end.
    static float Progress(float seconds);

protected:
    void LateUpdate() override;
};

} // namespace Velora
