#pragma once

#include "apps/desktop/DemoWorld.h"
#include "engine/scene/SceneManager.h"

/// The demo's one scene: a boat sailing a loop, a patrol boat circling, a spinning coin, a swimmer.
class DemoScene {
public:
    /// The scene's build-order entry; the builder fills world with the objects it makes.
    static Engine::SceneDefinition Definition(DemoWorld& world);
};
