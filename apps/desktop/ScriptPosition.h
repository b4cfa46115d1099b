#pragma once

#include <glm/vec2.hpp>

/// Where a scripted pointer event happens: screen pixels (origin at the bottom left, as the engine
/// counts them), a share of the screen (0 to 1 each way, from the bottom left), or a point on the
/// water (world x and z at height 0) seen through the main camera.
struct ScriptPosition {
    enum class Kind { Screen, View, World };
    Kind kind = Kind::Screen;
    glm::vec2 value{0.0f};
};
