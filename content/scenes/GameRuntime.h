#pragma once

#include "content/scenes/GameStartOptions.h"
#include "engine/runtime/Runtime.h"

#include <functional>

namespace Engine {
class Platform;
class Scene;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// The game started on the back-end given (headless or a window): a runtime with the game's scenes, the
/// first of them opened. Through the loading scene the build order is "Loading" then "Game": the
/// start-up modules, the consent panel on a first start and the loading screen, with the game scene
/// loaded behind it. Without it the build order is "Game" alone: the same start-up modules (without the
/// consent panel and the loading screen) are built at the head of the game scene, and the game flow
/// controller loads the current level in the first frame. Every run of the game starts here.
class GameRuntime {
public:
    /// A step run on the game scene right after it is built, before its first frame.
    using SceneStep = std::function<void(Engine::Scene&)>;

    /// The scenes' names, in build order.
    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr const char* GAME_SCENE = "Game";
    /// Seconds the game scene takes to load in the background behind the loading screen.
    static constexpr float GAME_SCENE_LOAD_SECONDS = 0.25f;

    explicit GameRuntime(Engine::Platform& platform, SceneStep adjust = {}, GameStartOptions options = {});
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    Engine::Runtime& Runtime() { return runtime; }

private:
    Engine::Runtime runtime;
};

} // namespace Velora::Tidewatch::Content
