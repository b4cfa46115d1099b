#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>

namespace Engine {
class Platform;
class Scene;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// The game started straight into play on the back-end given (headless or a window): a runtime, the
/// core services and the game scene, opened. The game flow controller loads the current level in the
/// first frame. Every run that starts the game without the loading scene starts it here.
class GameRuntime {
public:
    /// A step run on the game scene right after it is built, before its first frame.
    using SceneStep = std::function<void(Engine::Scene&)>;

    explicit GameRuntime(Engine::Platform& platform, SceneStep adjust = {});
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    Engine::Runtime& Runtime() { return runtime; }

private:
    Engine::Runtime runtime;
};

} // namespace Velora::Tidewatch::Content
