#pragma once

#include "engine/platform/sdl/gles2/SpriteLibrary.h"

/// The pictures the game's templates name, drawn by the desktop renderer: the countdown ring's back,
/// sweep and cross, the start marker, the zone round a waiting swimmer, the effects' particles and
/// confetti, and the interface's icons.
class GameSprites {
public:
    /// Adds them to the renderer's library.
    static void Define(Engine::SpriteLibrary& library);

private:
    static void DefineEffects(Engine::SpriteLibrary& library);
};
