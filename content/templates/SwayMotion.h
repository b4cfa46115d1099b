#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Velora::Tidewatch::Content {

/// Rocks an interface element about where it was placed, on unscaled time so that it keeps moving while
/// the game is paused: it drifts by up to offset and turns by up to tiltDegrees, once a period.
class SwayMotion : public Engine::Component {
public:
    /// Largest displacement from the rest position, in canvas units.
    glm::vec2 offset{0.0f};
    /// Largest turn either way, in degrees counter-clockwise.
    float tiltDegrees = 0.0f;
    /// Seconds of one full sway.
    float period = 2.0f;
    /// Share of a period by which the turn trails the drift.
    float tiltLag = 0.25f;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 rest{0.0f};
};

} // namespace Velora::Tidewatch::Content
