#pragma once

#include "engine/platform/sdl/gles2/ShapePrimitive.h"

#include <vector>

namespace Engine {

/// A procedural picture: its pieces, drawn in order, bottom first.
struct SpriteShape {
    std::vector<ShapePrimitive> pieces;
};

} // namespace Engine
