#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "velora/particles/DuoColor.h"
#include "velora/particles/DuoFloat.h"
#include "velora/particles/DuoVector3.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Velora::UI::Particle {

/// The authored look and motion of an interface particle system. Sizes and speeds are canvas units.
struct UIParticleSettings {
    /// Where particles are born relative to the system's own position.
    enum class Shape : int32_t { Point = 0, Circle = 1, Rect = 2 };

    /// Particles emitted at once, repeated loopsCount times (below 0 for ever, 0 never) every interval
    /// seconds after a first delay.
    struct BurstSettings {
        int32_t count = 0;
        int32_t loopsCount = 1;
        float interval = 0.0f;
        float delay = 0.0f;
    };

    /// One particle: an image on the canvas with a UIParticle component.
    Engine::Template uiParticleTemplate;
    std::shared_ptr<const Engine::Sprite> sprite;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    /// Width and height, equal.
    DuoFloat startSize{10.0f, 10.0f};
    DuoColor startDuoColor;
    /// Downward acceleration, units per second squared.
    float gravityModifier = 0.0f;
    Shape shape = Shape::Point;
    float circleRadius = 0.0f;
    glm::vec2 rectSize{0.0f};
    /// How far a direction is bent to point away from the centre, 0 to 1.
    float spherizeDirection = 0.0f;
    /// Seconds.
    DuoFloat lifetime{1.0f, 1.0f};
    /// Below 1: no continuous emission.
    int32_t emissionPerSecond = 0;
    std::vector<BurstSettings> bursts;
    /// Degrees of spread around straight up.
    DuoFloat angle;
    /// A random vector per axis instead of straight up turned by angle times speed.
    bool speed3d = false;
    DuoFloat speed{100.0f, 100.0f};
    DuoVector3 speed3dValues;
    /// Drawn for each particle; the motion does not use it.
    DuoFloat dumping;
    /// Size multiplier over normalised age.
    Engine::Curve scaleCurve = Engine::Curve::Constant(0.0f, 1.0f, 1.0f);
    bool rotationOverLifetime = false;
    /// Degrees per second about the axis facing the viewer.
    DuoFloat angularSpeed;
    bool colorOverLifetime = false;
    Engine::Gradient colorOverLifetimeGradient;
};

} // namespace Velora::UI::Particle
