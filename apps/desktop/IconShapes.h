#pragma once

#include "engine/platform/sdl/gles2/SpriteLibrary.h"

/// The game's drawn icons (the names of content/art/IconSprites.h): white on a transparent ground, built
/// from crisp signed-distance pieces, so they tint with their image's colour and stay sharp at any size.
class IconShapes {
public:
    /// Adds them to the renderer's library.
    static void Define(Engine::SpriteLibrary& library);
};
