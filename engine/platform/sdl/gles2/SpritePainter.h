#pragma once

#include "engine/platform/sdl/gles2/FillMask.h"
#include "engine/platform/sdl/gles2/ScreenBatch.h"
#include "engine/platform/sdl/gles2/SpriteShape.h"
#include "engine/platform/sdl/gles2/WorldShapePass.h"

namespace Engine {

/// Draws a procedural picture into a box: on the screen (pixels) or in the world. A box is its centre and
/// the vectors from the centre to the middles of its right and top edges, so it may be turned.
class SpritePainter {
public:
    /// The pieces in a screen box, each tinted by tint; the fill cuts the pieces that take it.
    static void Paint(ScreenBatch& batch, const SpriteShape& shape, glm::vec2 centre, glm::vec2 halfRight,
                      glm::vec2 halfUp, Color tint, const FillMask& fill = {});
    /// The pieces in a world box.
    static void Paint(WorldShapePass& pass, const SpriteShape& shape, glm::vec3 centre, glm::vec3 halfRight,
                      glm::vec3 halfUp, Color tint, const FillMask& fill = {});
};

} // namespace Engine
