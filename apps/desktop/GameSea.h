#pragma once

#include "engine/platform/sdl/gles2/SeaStyle.h"

/// The sea in the game's own palette and waves, as the desktop game and the web page both draw it.
Engine::SeaStyle GameSea();
