#pragma once

#include "engine/platform/sdl/gles2/QuadStyle.h"

namespace Engine {

/// The part of a picture an image's fill keeps: none, across from one side, or a sweep round the centre.
struct FillMask {
    QuadStyle::Fill kind = QuadStyle::Fill::None;
    /// Share kept, 0 to 1.
    float amount = 1.0f;
    /// Where a sweep starts, in degrees clockwise from the top, and which way it goes.
    float startDegrees = 0.0f;
    bool clockwise = true;
    /// A horizontal fill grows from the right edge.
    bool fromRight = false;

    /// Copies the mask into a shape's style.
    void ApplyTo(QuadStyle& style) const {
        style.fill = kind;
        style.fillAmount = amount;
        style.radialStartDegrees = startDegrees;
        style.clockwise = clockwise;
        style.fromRight = fromRight;
    }
};

} // namespace Engine
