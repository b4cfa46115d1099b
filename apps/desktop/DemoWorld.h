#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec3.hpp>

#include <array>

/// What the demo scene holds, for the view that draws it: the moving objects and the fixed layout.
struct DemoWorld {
    /// The objects the scene made; the view draws their meshes where their transforms are.
    Engine::Ref<Engine::SceneObject> boat;
    Engine::Ref<Engine::SceneObject> patrol;
    Engine::Ref<Engine::SceneObject> coin;
    Engine::Ref<Engine::SceneObject> swimmer;

    /// Rocks: position and size.
    static constexpr std::array<glm::vec4, 3> ROCKS{
        {{4.6f, 0.0f, -5.2f, 1.0f}, {-4.4f, 0.0f, 8.0f, 0.7f}, {-4.0f, 0.0f, -6.6f, 1.3f}}};
    static constexpr glm::vec3 SWIMMER{-1.6f, 0.0f, 6.2f};
    static constexpr glm::vec3 COIN{2.4f, 0.35f, 5.0f};
    static constexpr glm::vec3 PATROL_CENTRE{-0.3f, 0.0f, -1.2f};
    static constexpr float PATROL_RADIUS = 1.7f;
    /// Seconds for one lap of the player's boat and for one lap of the patrol boat.
    static constexpr float SAIL_PERIOD = 20.0f;
    static constexpr float PATROL_PERIOD = 9.0f;
    /// The swimmer's countdown, in seconds.
    static constexpr float COUNTDOWN = 12.0f;

    /// Where the player's boat is on its loop at a time.
    static glm::vec3 SailPath(float seconds);
    /// Where the patrol boat is on its circle at a time.
    static glm::vec3 PatrolPath(float seconds);
};
