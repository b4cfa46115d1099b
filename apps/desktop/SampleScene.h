#pragma once

#include "engine/scene/SceneManager.h"

/// A still life of the game built from engine components and the game's art: the sea seen through the
/// game's camera, the boat on its start marker, swimmers under running countdown rings, coins, rocks
/// and an obstacle boat on a dashed route. A drag on the water leaves a trail.
class SampleScene {
public:
    static Engine::SceneDefinition Definition();
};
