#pragma once

#include "engine/math/MathUtils.h"
#include "engine/platform/sdl/gles2/FlatMeshData.h"

/// Low-poly stand-ins built in code for the renderer demo: a boat, a rock, a coin, a swimmer's buoy.
class DemoMeshes {
public:
    /// A boat about 1.4 long and 0.7 wide, bow towards +z, waterline at y = 0.
    static Engine::FlatMeshData Boat(Engine::Color hull, Engine::Color deck, Engine::Color cabin,
                                     Engine::Color stripe);
    /// A lumpy rock of about the given radius, its base just under the water.
    static Engine::FlatMeshData Rock(float radius, uint32_t seed);
    /// A gold coin standing on its edge, 0.45 across.
    static Engine::FlatMeshData Coin();
    /// A red-and-white ring buoy with a swimmer's head and bright cap inside it.
    static Engine::FlatMeshData Swimmer(Engine::Color cap);
};
