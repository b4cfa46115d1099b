#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Engine {
class Scene;
} // namespace Engine

namespace TestSupport {

/// A headless runtime with one empty scene open, ticking 1/60 s frames by default.
class HeadlessWorld {
public:
    HeadlessWorld();

    Engine::Scene& GetScene();
    Engine::SceneObject& Create(std::string name, Engine::SceneObject* parent = nullptr);
    void Frames(int count, float seconds = 1.0f / 60.0f) { runtime.Run(count, seconds); }

    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
};

} // namespace TestSupport
